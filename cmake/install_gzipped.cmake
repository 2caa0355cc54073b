# calc_install_gzipped(<file> <destination>): installs <file> of the current source folder into
# <destination> compressed, as Debian's policy asks of manual pages and changelogs.
function(calc_install_gzipped file destination)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  # -n keeps the file's name and time out of the archive, so that builds are reproducible.
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND gzip -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${file}"
    VERBATIM)
  add_custom_target(gzip_${file} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
