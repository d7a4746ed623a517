# Prepares the Wine prefix of the Windows test programs before any of them starts. Two Wine
# processes that start together on a new prefix race to create it and to record where
# their server lives; the loser stops with "fixed a temporary directory error, please try
# running the same command again" or waits for a server that never comes. One start alone,
# repeated once for that very message (also left by a /tmp that was emptied), avoids both.
#
# Run by ctest as: cmake -DWINE=<wine loader> -P wine_prefix.cmake, with WINEPREFIX set.
foreach(attempt 1 2)
  execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    return()
  endif()
  message(STATUS "wineboot, attempt ${attempt}: ${result}\n${output}")
endforeach()
message(FATAL_ERROR "The Wine prefix $ENV{WINEPREFIX} could not be prepared")
