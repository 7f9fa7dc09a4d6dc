# The crash soak: soak_crash kills soak_worker at random moments of its work
# and checks what each kill left (README.md). CTest runs a short soak; run
# it by hand with --kills 200.
set(_soak ${CMAKE_CURRENT_LIST_DIR})
add_library(qarvel_soak STATIC ${_soak}/SoakJournal.cpp ${_soak}/SoakJournal.h ${_soak}/SoakWork.cpp
                               ${_soak}/SoakWork.h)
target_include_directories(qarvel_soak PUBLIC ${_soak})
target_link_libraries(qarvel_soak PUBLIC qarvel_core PRIVATE qarvel_testsupport qarvel_warnings)

add_executable(soak_worker ${_soak}/soak_worker.cpp)
target_link_libraries(soak_worker PRIVATE qarvel_soak qarvel_warnings)
add_executable(soak_crash ${_soak}/soak_crash.cpp)
target_link_libraries(soak_crash PRIVATE qarvel_soak qarvel_warnings)
add_dependencies(soak_crash soak_worker)

add_test(NAME soak_crash COMMAND soak_crash --kills 12 --worker $<TARGET_FILE:soak_worker>)
set_tests_properties(soak_crash PROPERTIES
    LABELS "soak"
    TIMEOUT 300
    ENVIRONMENT "LANG=C.UTF-8;${QARVEL_SANITIZER_TEST_ENV}")

# The soak catches what it is there for: a worker that damages the database
# as a faulty program would must make it fail.
foreach(_fault lose-line break-total orphan-line half-year)
  if(_fault STREQUAL "half-year")
    set(_workload createyear)
  else()
    set(_workload scan)
  endif()
  add_test(NAME soak_catches_${_fault}
           COMMAND soak_crash --kills 2 --workloads ${_workload} --fault ${_fault}
                   --min-wait 1500 --max-wait 2500 --worker $<TARGET_FILE:soak_worker>)
  set_tests_properties(soak_catches_${_fault} PROPERTIES
      LABELS "soak"
      TIMEOUT 120
      ENVIRONMENT "LANG=C.UTF-8;${QARVEL_SANITIZER_TEST_ENV}")
endforeach()
