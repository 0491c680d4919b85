# The program icon: a Qt resource that the application object takes as its icon, the
# desktop entry with its hicolor icon, and on Windows the icon group of the program file.
set(BARDEMO_MAINICON ${CMAKE_CURRENT_SOURCE_DIR}/src/resources/pictures/mainicon.xpm)

# Linked as an object library into every target that links the program, so the
# resource is registered before the application object looks for it.
set_source_files_properties(${BARDEMO_MAINICON} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
qt_add_resources(bardemo_app bardemo_icon PREFIX / FILES ${BARDEMO_MAINICON})

include(GNUInstallDirs)
install(FILES src/resources/bardemo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BARDEMO_MAINICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps
        RENAME bardemo.xpm)

# The icon file for the resource compiler is made from the same XPM at build time; it is
# made on every platform, so that the tests can check it.
add_executable(xpm2ico src/resources/tools/xpm2ico.cpp)
target_link_libraries(xpm2ico PRIVATE Qt6::Gui)
set(BARDEMO_ICO ${CMAKE_CURRENT_BINARY_DIR}/mainicon.ico)
add_custom_command(OUTPUT ${BARDEMO_ICO}
                   COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                           $<TARGET_FILE:xpm2ico> ${BARDEMO_MAINICON} ${BARDEMO_ICO}
                   DEPENDS xpm2ico ${BARDEMO_MAINICON}
                   COMMENT "Making the program icon")
add_custom_target(bardemo_ico ALL DEPENDS ${BARDEMO_ICO})
if(WIN32)
  configure_file(src/resources/bardemo.rc ${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc COPYONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc PROPERTIES OBJECT_DEPENDS ${BARDEMO_ICO})
  target_sources(bardemo PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc ${BARDEMO_ICO})
endif()
