# calc_install_program(<target>): installs the program <target> into the programs' folder. On
# Linux, an install that strips (CPack's) also drops the section .comment, where the compiler notes
# its version: nothing reads it, and lintian counts it as an unneeded section.
function(calc_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(UNIX AND CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()
