# Run by CPack on the files it has staged, before it packs them: with SOURCE_DATE_EPOCH set, every
# file and folder gets that date, so that the .deb, the zips and the installers carry the source's
# time rather than the build's. The staging folder's own date is set too, for the archives that
# record it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH}
                        ${CPACK_TEMPORARY_DIRECTORY} ${staged} COMMAND_ERROR_IS_FATAL ANY)
