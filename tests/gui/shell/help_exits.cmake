# qarvel and qarvel-admin answer --help and --version and end: no window, no
# data folder, no database. They run with an empty home folder (where the
# default data folder would be made) and without any display, so that a
# window that was opened anyway makes the program fail.
#
#   cmake -DQARVEL=... -DADMIN=... -DWORK=... -P help_exits.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")

function(expect_answer program expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=xcb HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data
            XDG_CONFIG_HOME=${WORK}/home/config XDG_CACHE_HOME=${WORK}/home/cache
            ${program} ${ARGN}
    WORKING_DIRECTORY "${WORK}/home"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 30)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ${ARGN}: exit status ${status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${program} ${ARGN}: no \"${expected}\" in the output:\n${out}${err}")
  endif()
  file(GLOB_RECURSE made LIST_DIRECTORIES true "${WORK}/home/*")
  if(made)
    message(FATAL_ERROR "${program} ${ARGN} made files or folders: ${made}")
  endif()
endfunction()

foreach(program "${QARVEL}" "${ADMIN}")
  expect_answer("${program}" "[Uu]sage" --help)
  expect_answer("${program}" "[Uu]sage" -h)
  expect_answer("${program}" "${VERSION}" --version)
  # A data folder given on the command line is not made either.
  expect_answer("${program}" "[Uu]sage" --data "${WORK}/home/shop" --help)
  expect_answer("${program}" "${VERSION}" --version --data "${WORK}/home/shop")
endforeach()
# The help of the tool lists its commands.
expect_answer("${ADMIN}" "create-year" --help)
file(REMOVE_RECURSE "${WORK}")
