# The desktop program: the Qt widgets library, the `vorla` executable and the
# widget tests (one Qt Test program per file of tests/ui/, offscreen).
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

file(GLOB vorla_ui_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/ui/*.h)
add_library(vorla_ui STATIC ${vorla_ui_sources})
set_target_properties(vorla_ui PROPERTIES AUTOMOC ON)
target_include_directories(vorla_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vorla_ui PUBLIC Qt6::Widgets ${VORLA_CORE})

add_executable(vorla ${CMAKE_SOURCE_DIR}/src/app/gui/main.cpp)
target_link_libraries(vorla PRIVATE vorla_ui)

if(VORLA_TESTS)
  enable_testing()
  file(GLOB vorla_ui_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/*.cpp)
  foreach(src ${vorla_ui_tests})
    get_filename_component(tname ${src} NAME_WE)
    add_executable(test_ui_${tname} ${src})
    set_target_properties(test_ui_${tname} PROPERTIES AUTOMOC ON)
    target_link_libraries(test_ui_${tname} PRIVATE vorla_ui Qt6::Test)
    target_compile_definitions(test_ui_${tname} PRIVATE
      VORLA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      VORLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      VORLA_CLI="$<TARGET_FILE:vorla-cli>")
    add_dependencies(test_ui_${tname} vorla-cli)
    add_test(NAME ui_${tname} COMMAND test_ui_${tname}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/data)
    set_tests_properties(ui_${tname} PROPERTIES TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endif()
