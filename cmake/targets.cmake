# One folder is one target, made of every source file beneath it.

include(GoogleTest)

# Sets <out> to the sources beneath the current folder, but for those of folders that are targets of their own.
function(pelmar_find_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB inner_lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS inner_lists)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE inner_sources ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${inner_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# pelmar_library(<name> <arguments of target_link_libraries>...) makes pelmar_<name>.
function(pelmar_library name)
  pelmar_find_sources(sources)
  add_library(pelmar_${name} STATIC ${sources})
  target_include_directories(pelmar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pelmar_${name} ${ARGN})
endfunction()

# pelmar_tests(<name> <libraries>...) makes <name>_tests, whose cases CTest finds under the label <name>.
function(pelmar_tests name)
  pelmar_find_sources(sources)
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  target_link_libraries(${name}_tests PRIVATE pelmar_test_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# Adds every folder beneath the current one that has a CMakeLists.txt.
function(pelmar_add_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
