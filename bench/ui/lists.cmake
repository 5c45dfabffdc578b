# The list windows under load: a 5,000-file add and a full album, timed to the lists
# being complete; `bench_ui_lists` writes bench-results/ui_lists.txt.
add_executable(bench_ui_lists ${CMAKE_CURRENT_LIST_DIR}/ListsBench.cpp)
target_include_directories(bench_ui_lists PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench_ui_lists PRIVATE wavelon_ui wavelon_engine wavelon_test_system_doubles)
target_compile_definitions(bench_ui_lists PRIVATE
  WAVELON_BENCH_RESULTS="${WAVELON_BENCH_RESULTS}")
