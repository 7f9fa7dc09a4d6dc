# Checks of the source tree: each is a script that reads the sources and
# fails listing what breaks a rule of the tree (ctest -L checks).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_checks ${CMAKE_CURRENT_LIST_DIR})
function(qarvel_add_check NAME SCRIPT)
  add_test(NAME ${NAME}
           COMMAND ${Python3_EXECUTABLE} ${_checks}/${SCRIPT} ${PROJECT_SOURCE_DIR} ${ARGN})
  # 77: the tool the check needs is not installed.
  set_tests_properties(${NAME} PROPERTIES LABELS checks TIMEOUT 300 SKIP_RETURN_CODE 77)
endfunction()

# The widgets send no SQL text; the statements live in src/core.
qarvel_add_check(check_gui_sql check_gui_sql.py)
# Layers: core knows nothing of print, gui or QtGui; print nothing of gui.
qarvel_add_check(check_layers check_layers.py)
# No window looks up another window's widget by its object name.
qarvel_add_check(check_window_lookup check_window_lookup.py)
# Every source file is formatted with .clang-format (clang-format 14).
find_program(QARVEL_CLANG_FORMAT NAMES clang-format-14 clang-format)
qarvel_add_check(check_format check_format.py "${QARVEL_CLANG_FORMAT}")
# The manual pages say what --help says, and groff formats them without a
# warning.
find_program(QARVEL_GROFF groff)
qarvel_add_check(check_manpages check_manpages.py $<TARGET_FILE:qarvel> $<TARGET_FILE:qarvel-admin>
                 "${QARVEL_GROFF}")
# Nothing but FileDialogs makes a file dialog, and nothing finds a file's
# type from its content: a year file opened outside SQLite loses its locks.
qarvel_add_check(check_year_file_opens check_year_file_opens.py)
