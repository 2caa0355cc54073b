# Run by CPack on the files it has staged, before it packs them: with SOURCE_DATE_EPOCH set, every
# file and folder gets that date. CPack's own archives (the .deb, the zips) take that time by
# themselves; makensis takes each file's date, so that without this the installers would carry
# the build's time. The staging folder's own date is set too, for the archives that record it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH}
                        ${CPACK_TEMPORARY_DIRECTORY} ${staged} COMMAND_ERROR_IS_FATAL ANY)
