# Checks what vorl.scr asks of Windows against the oldest Windows it claims to run on, Vista (6.0):
# the versions in its header, and no import of a function or library that came later (the
# resolution functions are looked up at run time instead). Run as
# cmake -DOBJDUMP=... -DPROGRAM=... -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump cannot read ${PROGRAM}")
endif()

set(failures "")
foreach(field MajorOSystemVersion MinorOSystemVersion MajorSubsystemVersion MinorSubsystemVersion)
  string(REGEX MATCH "${field}[ \t]+([0-9]+)" found "${dump}")
  set(${field} "${CMAKE_MATCH_1}")
endforeach()
if(NOT "${MajorOSystemVersion}.${MinorOSystemVersion}" STREQUAL "6.0")
  list(APPEND failures "the header's system version is ${MajorOSystemVersion}.${MinorOSystemVersion}, not 6.0")
endif()
if(NOT "${MajorSubsystemVersion}.${MinorSubsystemVersion}" STREQUAL "6.0")
  list(APPEND failures "the header's subsystem version is ${MajorSubsystemVersion}.${MinorSubsystemVersion}, not 6.0")
endif()

# Libraries and functions of later Windows that a program of this kind is tempted to import.
set(later_libraries SHCORE.dll api-ms-win- D2D1.dll DWrite.dll dcomp.dll)
set(later_functions
  GetDpiForWindow GetDpiForMonitor GetDpiForSystem AdjustWindowRectExForDpi GetSystemMetricsForDpi
  SystemParametersInfoForDpi EnableNonClientDpiScaling SetProcessDpiAwarenessContext SetProcessDpiAwareness
  SetThreadDpiAwarenessContext GetAwarenessFromDpiAwarenessContext RegisterTouchWindow
  GetSystemTimePreciseAsFileTime WaitOnAddress WakeByAddressSingle CreateFile2 GetCurrentThreadStackLimits
  SetThreadDescription PrefetchVirtualMemory)
string(REGEX MATCHALL "DLL Name: [^\n]+" libraries "${dump}")
foreach(library IN LISTS later_libraries)
  if(libraries MATCHES "DLL Name: ${library}")
    list(APPEND failures "imports ${library}")
  endif()
endforeach()
foreach(function IN LISTS later_functions)
  if(dump MATCHES "[ \t][0-9]+[ \t]+${function}\n")
    list(APPEND failures "imports ${function}")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n  " failures "${failures}")
  message(FATAL_ERROR "vorl.scr asks for more than Windows Vista:\n  ${failures}")
endif()
message(STATUS "vorl.scr: header 6.0, imports nothing of a later Windows")
