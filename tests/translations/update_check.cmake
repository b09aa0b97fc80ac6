# Runs scripts/update-translations.sh's update on copies of the translation files
# and fails when it changes any of them (a text in the sources that the files
# lack, or one they hold that the sources no longer have), or when lupdate warns
# of a text it cannot extract (a tr() with a text that is not a literal).
# cmake -DSOURCE_DIR=<repo> -DLUPDATE=<lupdate> -DWORK_DIR=<scratch> -P update_check.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB files ${SOURCE_DIR}/translations/talvane_*.ts)
if(NOT files)
  message(FATAL_ERROR "No translation files in translations/")
endif()
set(failed "")
foreach(ts ${files})
  get_filename_component(name ${ts} NAME)
  get_filename_component(language ${ts} NAME_WE)
  string(REPLACE "talvane_" "" language ${language})
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language en
                          -target-language ${language} src -ts ${WORK_DIR}/${name}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT "${errors}" STREQUAL "")
    string(APPEND failed "lupdate on ${name} (exit ${result}):\n${output}${errors}\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK_DIR}/${name} RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u ${ts} ${WORK_DIR}/${name} OUTPUT_VARIABLE diff)
    string(APPEND failed "translations/${name} is not up to date with the sources; run scripts/update-translations.sh:\n${diff}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
