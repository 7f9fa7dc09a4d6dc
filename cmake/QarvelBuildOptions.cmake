# Build options shared by every target of the tree.
#
#   qarvel_warnings   INTERFACE library with the warning flags; every library,
#                     program, test and benchmark links it (checked below by
#                     qarvel_check_warnings_linked()).
#   QARVEL_WERROR     turn warnings into errors (CI sets it).
#   QARVEL_SANITIZE   comma-separated sanitizers, e.g. address,undefined;
#                     compiled into and linked with everything.

option(QARVEL_WERROR "Treat compiler warnings as errors" OFF)
set(QARVEL_SANITIZE "" CACHE STRING
    "Sanitizers to build with, comma-separated (e.g. address,undefined); empty for none")

add_library(qarvel_warnings INTERFACE)
# The definition tables (schema, options) are aggregates whose left-out
# members take their defaults on purpose, which -Wextra would report.
target_compile_options(qarvel_warnings INTERFACE -Wall -Wextra -Wshadow
                       -Wno-missing-field-initializers)
if(QARVEL_WERROR)
  target_compile_options(qarvel_warnings INTERFACE -Werror)
endif()

if(QARVEL_SANITIZE)
  if(NOT QARVEL_SANITIZE MATCHES "^[a-z_-]+(,[a-z_-]+)*$")
    message(FATAL_ERROR "QARVEL_SANITIZE: expected names separated by commas, got '${QARVEL_SANITIZE}'")
  endif()
  message(STATUS "Sanitizers: ${QARVEL_SANITIZE}")
  # Global, so that generated sources (moc, uic, resources) are instrumented too.
  add_compile_options(-fsanitize=${QARVEL_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QARVEL_SANITIZE})
endif()

# Environment for running a test under the sanitizers: stop at the first
# undefined-behaviour report, and leave out the leaks of the Qt libraries
# listed in cmake/lsan.supp (ours are still reported).
set(QARVEL_SANITIZER_TEST_ENV "")
if(QARVEL_SANITIZE)
  list(APPEND QARVEL_SANITIZER_TEST_ENV
       "ASAN_OPTIONS=detect_leaks=1"
       "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
       "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
endif()

# Fails the configuration when a compiled target of the tree does not link
# qarvel_warnings. Targets Qt generates for itself (resources, plugins
# imports) are left out: they compile only generated code.
function(qarvel_check_warnings_linked)
  set(_missing "")
  set(_dirs ${PROJECT_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_type ${_t} TYPE)
      if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      if(_t MATCHES "_(resources|other_files)(_[0-9]+)?$")
        continue()
      endif()
      get_target_property(_libs ${_t} LINK_LIBRARIES)
      if(NOT "qarvel_warnings" IN_LIST _libs)
        list(APPEND _missing ${_t})
      endif()
    endforeach()
  endwhile()
  if(_missing)
    message(FATAL_ERROR "These targets do not link qarvel_warnings: ${_missing}")
  endif()
endfunction()
