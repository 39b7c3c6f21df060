# The translations are complete and up to date: lupdate run on a copy of each
# .ts file over the sources changes nothing (no new text, none vanished), and
# no message is left unfinished. Prints, per language, the number of messages
# and how many are translated.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DLANGUAGES="ar;ur" -DARGS="..." -P CheckTranslations.cmake
separate_arguments(ARGS)
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(lang ${LANGUAGES})
  set(ts ${SOURCE_DIR}/translations/tarvix_${lang}.ts)
  set(copy ${WORK_DIR}/tarvix_${lang}.ts)
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} ${ARGS} -target-language ${lang} ${SOURCE_DIR}/src -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND faults "${lang}: lupdate failed: ${err}\n")
    continue()
  endif()
  file(READ ${ts} before)
  file(READ ${copy} after)
  string(REGEX MATCHALL "<message[ >]" messages "${after}")
  string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${after}")
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" vanished "${before}")
  list(LENGTH messages n_messages)
  list(LENGTH unfinished n_unfinished)
  list(LENGTH vanished n_vanished)
  math(EXPR n_done "${n_messages} - ${n_unfinished}")
  message(STATUS "${lang}: ${n_messages} messages, ${n_done} translated")
  if(NOT before STREQUAL after)
    string(APPEND faults "${lang}: translations/tarvix_${lang}.ts is not up to date with the sources (run: cmake --build build --target tarvix_lupdate)\n")
  endif()
  if(n_unfinished GREATER 0)
    string(APPEND faults "${lang}: ${n_unfinished} of ${n_messages} messages unfinished\n")
  endif()
  if(n_vanished GREATER 0)
    string(APPEND faults "${lang}: ${n_vanished} vanished messages kept\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
