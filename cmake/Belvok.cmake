# Shared settings for every target of the suite.
function(belvok_defaults target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_TO_ASCII QT_NO_FOREACH QT_USE_QSTRINGBUILDER)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()

# belvok_add_library(name SOURCES ... LIBS ...): a static library of one layer.
function(belvok_add_library name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    belvok_defaults(${name})
endfunction()

# Embeds the updater as the resource ":/renewer/Renewer" into a target.
function(belvok_embed_renewer target)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_renewer.qrc)
    file(GENERATE OUTPUT ${qrc} CONTENT
"<RCC><qresource prefix=\"/renewer\"><file alias=\"Renewer\">$<TARGET_FILE:renewer></file></qresource></RCC>\n")
    set(cpp ${CMAKE_CURRENT_BINARY_DIR}/${target}_renewer_rcc.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt6::rcc --name ${target}_renewer -o ${cpp} ${qrc}
        DEPENDS renewer ${qrc}
        VERBATIM)
    target_sources(${target} PRIVATE ${cpp})
    set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
    target_compile_definitions(${target} PRIVATE BELVOK_RENEWER_RESOURCE=${target}_renewer)
endfunction()

# belvok_add_program(name SOURCES ... LIBS ... [NO_RENEWER]): a program executable carrying
# the updater (NO_RENEWER: a program that never replaces itself carries none).
function(belvok_add_program name)
    cmake_parse_arguments(A "NO_RENEWER" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    belvok_defaults(${name})
    if(NOT A_NO_RENEWER)
        belvok_embed_renewer(${name})
    endif()
endfunction()

# belvok_add_test(name SOURCES ... LIBS ... [GUI] [RENEWER]): a QtTest program registered with CTest.
# GUI: a test of windows; the data layer's failures go to the dialogs seam as in the programs.
function(belvok_add_test name)
    cmake_parse_arguments(A "GUI;RENEWER" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test belvok_test_support ${A_LIBS})
    if(A_GUI)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/GuiInit.cpp)
        target_link_libraries(${name} PRIVATE platform_forms)
    endif()
    belvok_defaults(${name})
    if(A_RENEWER)
        belvok_embed_renewer(${name})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    # A home folder of its own: settings files (per-user versions) are not shared between
    # test programs running at the same time.
    set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
    file(MAKE_DIRECTORY ${home})
    # The time limits only stop a test that hangs: on a loaded machine a whole program may take
    # many minutes, and one test function several (QtTest's own limit is five minutes).
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;QTEST_FUNCTION_TIMEOUT=1800000"
        TIMEOUT 1800)
endfunction()
