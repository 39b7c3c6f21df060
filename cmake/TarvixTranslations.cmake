# The interface's translations. translations/tarvix_<language>.ts are the
# translators' files; lrelease compiles them at build time into the program
# folder (dist/translations/), where the program finds them beside itself.
# `cmake --build build --target tarvix_lupdate` brings the .ts files up to
# date with the sources (translations are kept; vanished texts dropped).
set(TARVIX_LANGUAGES ar ur id tr fr)
find_program(TARVIX_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec)
find_program(TARVIX_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec)

set(TARVIX_TS_FILES)
foreach(lang ${TARVIX_LANGUAGES})
  list(APPEND TARVIX_TS_FILES ${CMAKE_SOURCE_DIR}/translations/tarvix_${lang}.ts)
endforeach()

# The core marks its texts with TxTranslate and TX_TRANSLATE_NOOP
# (src/base/Translate.h); lupdate reads them as their Qt counterparts.
# No source locations: the .ts files then change only when a text does.
set(TARVIX_LUPDATE_ARGS
  -tr-function-alias translate+=TxTranslate,QT_TRANSLATE_NOOP+=TX_TRANSLATE_NOOP
  -extensions cpp,h -locations none -no-obsolete -silent)
set(TARVIX_LUPDATE_SOURCES ${CMAKE_SOURCE_DIR}/src)

if(TARVIX_LUPDATE)
  set(lupdate_commands)
  foreach(lang ${TARVIX_LANGUAGES})
    list(APPEND lupdate_commands
      COMMAND ${TARVIX_LUPDATE} ${TARVIX_LUPDATE_ARGS} -target-language ${lang}
              ${TARVIX_LUPDATE_SOURCES} -ts ${CMAKE_SOURCE_DIR}/translations/tarvix_${lang}.ts)
  endforeach()
  add_custom_target(tarvix_lupdate ${lupdate_commands}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Updating the translations in translations/"
    VERBATIM)
endif()

if(TARVIX_BUILD_TESTS AND TARVIX_LUPDATE)
  # Every text of the sources is in the five languages, translated.
  string(REPLACE ";" " " lupdate_args "${TARVIX_LUPDATE_ARGS}")
  add_test(NAME translations_complete
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${TARVIX_LUPDATE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK_DIR=${CMAKE_BINARY_DIR}/translations-check "-DLANGUAGES=${TARVIX_LANGUAGES}"
            "-DARGS=${lupdate_args}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckTranslations.cmake)
endif()

set(TARVIX_QM_FILES)
if(TARVIX_LRELEASE)
  foreach(lang ${TARVIX_LANGUAGES})
    set(ts ${CMAKE_SOURCE_DIR}/translations/tarvix_${lang}.ts)
    set(qm ${TARVIX_DIST_DIR}/translations/tarvix_${lang}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVIX_DIST_DIR}/translations
      COMMAND ${TARVIX_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the ${lang} translation"
      VERBATIM)
    list(APPEND TARVIX_QM_FILES ${qm})
  endforeach()
  add_custom_target(tarvix_translations ALL DEPENDS ${TARVIX_QM_FILES})
  if(TARGET tarvix)
    add_dependencies(tarvix tarvix_translations)
  endif()
else()
  message(WARNING "lrelease was not found (Debian package qt6-l10n-tools): "
                  "the program is built without its translations.")
endif()
