# The program icon: a Qt resource that the application object takes as its icon, the
# desktop entry with its hicolor icon, and on Windows the icon group of the program file.
set(BARDEMO_MAINICON ${CMAKE_CURRENT_SOURCE_DIR}/src/resources/pictures/mainicon.xpm)

# Linked as an object library into every target that links the program, so the
# resource is registered before the application object looks for it.
set_source_files_properties(${BARDEMO_MAINICON} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
qt_add_resources(bardemo_app bardemo_icon PREFIX / FILES ${BARDEMO_MAINICON})

# The desktop's icon files are made from the same XPM at build time, on every platform,
# so that the tests can check them.
add_executable(icon_files src/resources/tools/icon_files.cpp)
target_link_libraries(icon_files PRIVATE Qt6::Gui)
set(BARDEMO_ICO ${CMAKE_CURRENT_BINARY_DIR}/mainicon.ico)
set(BARDEMO_PNG ${CMAKE_CURRENT_BINARY_DIR}/mainicon.png)
foreach(output ${BARDEMO_ICO} ${BARDEMO_PNG})
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                             $<TARGET_FILE:icon_files> ${BARDEMO_MAINICON} ${output}
                     DEPENDS icon_files ${BARDEMO_MAINICON}
                     COMMENT "Making ${output}")
endforeach()
add_custom_target(bardemo_icon_files ALL DEPENDS ${BARDEMO_ICO} ${BARDEMO_PNG})

include(GNUInstallDirs)
install(FILES src/resources/bardemo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BARDEMO_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME bardemo.png)

# On Windows the program file carries the icon group MAINICON, in Russian.
if(WIN32)
  configure_file(src/resources/bardemo.rc ${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc COPYONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc PROPERTIES OBJECT_DEPENDS ${BARDEMO_ICO})
  target_sources(bardemo PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/bardemo.rc ${BARDEMO_ICO})
endif()
