# Run by CPack on the staged files before it packs them: strips the program as Debian's dh_strip
# does, removing the symbols and the .comment and .note sections, which only name the compiler.
if(NOT CPACK_STRIP_COMMAND)
  message(FATAL_ERROR "VorlStrip.cmake needs CPACK_STRIP_COMMAND")
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/vorl")
if(NOT programs)
  message(FATAL_ERROR "no staged bin/vorl under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_STRIP_COMMAND} --remove-section=.comment --remove-section=.note ${program}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${program}")
  endif()
endforeach()
