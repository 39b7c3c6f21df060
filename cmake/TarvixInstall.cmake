# Installation and the .deb package. The program folder (the program and every
# content file it reads) goes to lib/tarvix and is only read once installed;
# bin/tarvix links to the program there, so it finds its folder. What the
# desktop needs (entry, icons, metainfo, file type, manual pages, notices)
# goes to the usual places under share/.
include(GNUInstallDirs)

set(TARVIX_INSTALL_PROGRAM_DIR "lib/tarvix" CACHE STRING "Program folder, relative to the prefix")
set(TARVIX_PACKAGE_MAINTAINER "Tarvix Developers <tarvix@tarvix.invalid>"
    CACHE STRING "Maintainer field of the .deb package")
set(TARVIX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# The hardening Debian builds its own packages with (scripts/package).
option(TARVIX_HARDENING "Build with Debian's hardening flags" OFF)
if(TARVIX_HARDENING)
  include(CheckCXXCompilerFlag)
  target_compile_definitions(tarvix_options INTERFACE _FORTIFY_SOURCE=2)
  target_compile_options(tarvix_options INTERFACE -fstack-protector-strong)
  # Not every target knows these two.
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TARVIX_HAS${flag}" flag_var)
    check_cxx_compiler_flag(${flag} ${flag_var})
    if(${flag_var})
      target_compile_options(tarvix_options INTERFACE ${flag})
    endif()
  endforeach()
  target_link_options(tarvix_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
set(TARVIX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvix)

# ---- the program folder --------------------------------------------------------
if(TARGET tarvix)
  install(TARGETS tarvix RUNTIME DESTINATION ${TARVIX_INSTALL_PROGRAM_DIR})
  # A relative link works in a staging folder (DESTDIR) as well as installed.
  file(RELATIVE_PATH TARVIX_LINK_TARGET /${CMAKE_INSTALL_BINDIR}
       /${TARVIX_INSTALL_PROGRAM_DIR}/tarvix)
  install(CODE "
    set(Link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarvix\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${Link}\")
    file(CREATE_LINK \"${TARVIX_LINK_TARGET}\" \"\${Link}\" SYMBOLIC)
    message(STATUS \"Installing: \${Link} -> ${TARVIX_LINK_TARGET}\")")
endif()
foreach(content_file ${TARVIX_CONTENT_FILES})
  file(RELATIVE_PATH content_name ${TARVIX_DIST_DIR} ${content_file})
  get_filename_component(content_sub ${content_name} DIRECTORY)
  install(FILES ${content_file} DESTINATION ${TARVIX_INSTALL_PROGRAM_DIR}/${content_sub})
endforeach()
if(TARVIX_QM_FILES)
  install(FILES ${TARVIX_QM_FILES} DESTINATION ${TARVIX_INSTALL_PROGRAM_DIR}/translations)
endif()
install(TARGETS tarvix-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# ---- the desktop ---------------------------------------------------------------
install(FILES ${TARVIX_PACKAGING_DIR}/tarvix.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${TARVIX_PACKAGING_DIR}/org.tarvix.tarvix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${TARVIX_PACKAGING_DIR}/tarvix-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages RENAME tarvix.xml)
if(TARGET tarvix-pictures)
  set(TARVIX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  set(TARVIX_ICON_FILES ${TARVIX_ICON_DIR}/hicolor/scalable/apps/tarvix.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND TARVIX_ICON_FILES ${TARVIX_ICON_DIR}/hicolor/${size}x${size}/apps/tarvix.png)
  endforeach()
  add_custom_command(
    OUTPUT ${TARVIX_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:tarvix-pictures> --icons ${TARVIX_ICON_DIR}
    DEPENDS tarvix-pictures
    COMMENT "Drawing the desktop icons"
    VERBATIM)
  add_custom_target(tarvix_icons ALL DEPENDS ${TARVIX_ICON_FILES})
  install(DIRECTORY ${TARVIX_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
endif()

# ---- manual pages and documents (compressed, as Debian keeps them) ----------------
# The manual pages take the version from project().
set(TARVIX_GZIPPED)
foreach(doc tarvix.1 tarvix-pack.1 changelog)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${doc}.gz)
  set(doc_source ${TARVIX_PACKAGING_DIR}/${doc})
  if(doc MATCHES "\\.1$")
    configure_file(${doc_source} ${CMAKE_BINARY_DIR}/packaging/pages/${doc} @ONLY)
    set(doc_source ${CMAKE_BINARY_DIR}/packaging/pages/${doc})
  endif()
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9n -c '${doc_source}' > '${gz}'"
    DEPENDS ${doc_source}
    VERBATIM)
  list(APPEND TARVIX_GZIPPED ${gz})
endforeach()
add_custom_target(tarvix_docs ALL DEPENDS ${TARVIX_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvix.1.gz ${CMAKE_BINARY_DIR}/packaging/tarvix-pack.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/NOTICE ${TARVIX_PACKAGING_DIR}/copyright
        DESTINATION ${TARVIX_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${TARVIX_DOC_DIR})

# ---- the .deb (scripts/package) -----------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvix")
set(CPACK_PACKAGE_CONTACT ${TARVIX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of hadith collections")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvix shows collections of hadith, the reports of the sayings and deeds of\n"
    "the Prophet, by category or by number, with the verses of the Qur'an they\n"
    "quote, a glossary of Islamic terms, a text search, bookmarks and verse\n"
    "recitations. Further collections install from .dbh files.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pages name these faces; the libraries' own dependencies come from shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-hosny-amiri, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# ---- checks -------------------------------------------------------------------------
if(TARVIX_BUILD_TESTS)
  add_test(NAME desktop_file_validate
           COMMAND desktop-file-validate ${TARVIX_PACKAGING_DIR}/tarvix.desktop)
  add_test(NAME metainfo_validate
           COMMAND appstreamcli validate --no-net --pedantic
                   ${TARVIX_PACKAGING_DIR}/org.tarvix.tarvix.metainfo.xml)
endif()
if(TARGET tarvix_tests_ui_installed)
  # Installs this build into staging folders and runs the installed program.
  target_compile_definitions(tarvix_tests_ui_installed PRIVATE
    TARVIX_TEST_CMAKE="${CMAKE_COMMAND}" TARVIX_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  foreach(installed tarvix tarvix-pack tarvix_content tarvix_docs tarvix_icons)
    if(TARGET ${installed})
      add_dependencies(tarvix_tests_ui_installed ${installed})
    endif()
  endforeach()
endif()
