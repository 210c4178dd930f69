# The desktop program: the Qt widgets library, the `vorla` executable and the
# widget tests (one Qt Test program per file of tests/ui/, offscreen).
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)

file(GLOB vorla_ui_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/ui/*.h)
add_library(vorla_ui STATIC ${vorla_ui_sources})
set_target_properties(vorla_ui PROPERTIES AUTOMOC ON)
target_include_directories(vorla_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vorla_ui PUBLIC Qt6::Widgets Qt6::PrintSupport ${VORLA_CORE})
# The Qt headers most widgets include, parsed once (docs/build.md).
set(VORLA_PCH_QT <QAction> <QApplication> <QComboBox> <QDialog> <QDir> <QFile> <QFileInfo> <QGridLayout>
    <QHBoxLayout> <QLabel> <QLineEdit> <QMessageBox> <QPushButton> <QString> <QTableWidget> <QVBoxLayout>)
target_precompile_headers(vorla_ui PRIVATE ${VORLA_PCH_STD} ${VORLA_PCH_QT})

add_executable(vorla ${CMAKE_SOURCE_DIR}/src/app/gui/main.cpp)
target_link_libraries(vorla PRIVATE vorla_ui)

# The help pages: copied to help/ beside the built program (the program and
# the tests find them there) and installed to share/vorla/help.
file(GLOB vorla_help_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/help/*)
set(vorla_help_stamp ${CMAKE_CURRENT_BINARY_DIR}/vorla_help_pages.stamp)
add_custom_command(OUTPUT ${vorla_help_stamp}
  COMMAND ${CMAKE_COMMAND} -E remove_directory $<TARGET_FILE_DIR:vorla>/help
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/docs/help $<TARGET_FILE_DIR:vorla>/help
  COMMAND ${CMAKE_COMMAND} -E touch ${vorla_help_stamp}
  DEPENDS ${vorla_help_pages}
  COMMENT "Copying the help pages beside the program")
add_custom_target(vorla_help_pages DEPENDS ${vorla_help_stamp})
add_dependencies(vorla_ui vorla_help_pages)
target_compile_definitions(vorla_ui PRIVATE
  VORLA_INSTALLED_HELP_DIR="${CMAKE_INSTALL_FULL_DATADIR}/vorla/help")
install(TARGETS vorla RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vorla/help)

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
    # The first widget test's precompiled header serves them all.
    if(NOT vorla_ui_test_pch)
      set(vorla_ui_test_pch test_ui_${tname})
      target_precompile_headers(test_ui_${tname} PRIVATE ${VORLA_PCH_STD} ${VORLA_PCH_QT} <QtTest>)
    else()
      target_precompile_headers(test_ui_${tname} REUSE_FROM ${vorla_ui_test_pch})
    endif()
    add_test(NAME ui_${tname} COMMAND test_ui_${tname}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/data)
    set_tests_properties(ui_${tname} PROPERTIES TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endif()

# The live design benchmark: a desktop program, run under a real X server
# (bench/gui/LiveDesignBench.cpp; docs/benchmarks.md).
if(VORLA_BENCH AND NOT VORLA_SANITIZE)
  add_executable(bench_LiveDesign ${CMAKE_SOURCE_DIR}/bench/gui/LiveDesignBench.cpp)
  target_link_libraries(bench_LiveDesign PRIVATE vorla_ui)
endif()
