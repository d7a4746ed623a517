# The Windows program runs from one folder: zorvik.exe beside the DLLs it loads (Qt's and
# the MinGW runtime's) and Qt's plugins in their subfolders, as Qt's windeployqt lays them
# out. The build tree has that folder as bin/, where the test programs run too, and the
# installation (the portable zip, the setup program) takes its files from there. Every
# DLL is copied stripped: the symbols make libstdc++ alone 23 MB.

set(ZORVIK_WINDOWS_BIN ${PROJECT_BINARY_DIR}/bin)

# The DLL behind an imported target (a Qt library or plugin).
function(zorvik_imported_dll target out)
  foreach(property IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION)
    get_target_property(location ${target} ${property})
    if(location)
      set(${out} ${location} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "No DLL found for ${target}")
endfunction()

# The MinGW runtime DLLs that every program of ours loads: the C++ library, GCC's support
# library and POSIX threads. The compiler knows where its own are.
function(zorvik_mingw_runtime_dll name out)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE location OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${location}" OR NOT EXISTS "${location}")
    get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
    find_file(location ${name} HINTS ${compiler_dir} NO_CACHE REQUIRED)
  endif()
  set(${out} ${location} PARENT_SCOPE)
endfunction()

set(ZORVIK_WINDOWS_RUNTIME_FILES)  # paths under bin/, for the install below
set(zorvik_runtime_outputs)
# Copies the DLL stripped to bin/<subfolder>; the program's own files are listed for the
# installation, the tests' only for the build tree.
function(zorvik_deploy_dll source subfolder kind)
  get_filename_component(name ${source} NAME)
  set(destination ${ZORVIK_WINDOWS_BIN}/${subfolder}${name})
  add_custom_command(OUTPUT ${destination}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVIK_WINDOWS_BIN}/${subfolder}
                     COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${destination} ${source}
                     DEPENDS ${source} VERBATIM)
  set(zorvik_runtime_outputs ${zorvik_runtime_outputs} ${destination} PARENT_SCOPE)
  if(kind STREQUAL "program")
    set(ZORVIK_WINDOWS_RUNTIME_FILES ${ZORVIK_WINDOWS_RUNTIME_FILES} ${subfolder}${name}
        PARENT_SCOPE)
  endif()
endfunction()

foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  zorvik_mingw_runtime_dll(${dll} location)
  zorvik_deploy_dll(${location} "" program)
endforeach()

if(ZORVIK_QT)
  # The libraries, the Windows platform and the Windows style for the program; the
  # offscreen platform and Qt Test for the window tests.
  function(zorvik_deploy_qt target subfolder kind)
    zorvik_imported_dll(${target} location)
    zorvik_deploy_dll(${location} "${subfolder}" ${kind})
    set(zorvik_runtime_outputs ${zorvik_runtime_outputs} PARENT_SCOPE)
    set(ZORVIK_WINDOWS_RUNTIME_FILES ${ZORVIK_WINDOWS_RUNTIME_FILES} PARENT_SCOPE)
  endfunction()
  zorvik_deploy_qt(Qt6::Core "" program)
  zorvik_deploy_qt(Qt6::Gui "" program)
  zorvik_deploy_qt(Qt6::Widgets "" program)
  zorvik_deploy_qt(Qt6::QWindowsIntegrationPlugin platforms/ program)
  zorvik_deploy_qt(Qt6::QWindowsVistaStylePlugin styles/ program)
  # The plot windows: Qt Charts, with the OpenGL libraries it links where its Qt has
  # OpenGL, and Qt SVG. (The cross build's Qt has no Qt Charts; a MinGW kit with it does.)
  if(ZORVIK_PLOTS)
    foreach(target Qt6::Charts Qt6::Svg Qt6::OpenGL Qt6::OpenGLWidgets)
      if(TARGET ${target})
        zorvik_deploy_qt(${target} "" program)
      endif()
    endforeach()
  endif()
  if(ZORVIK_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    zorvik_deploy_qt(Qt6::Test "" test)
    zorvik_deploy_qt(Qt6::QOffscreenIntegrationPlugin platforms/ test)
  endif()
  # Qt's own texts in Chinese (its dialogs' buttons, the edit boxes' menus): the program
  # loads them from where QLibraryInfo points beside a deployed Qt, translations/. The
  # files are the same on every system; the host Qt's are taken when the Windows Qt has
  # none (Debian's qt6-translations-l10n).
  find_file(ZORVIK_QT_CHINESE qtbase_zh_CN.qm
            PATHS ${Qt6_DIR}/../../../translations /usr/share/qt6/translations
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(destination ${ZORVIK_WINDOWS_BIN}/translations/qtbase_zh_CN.qm)
  add_custom_command(OUTPUT ${destination}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ZORVIK_QT_CHINESE} ${destination}
                     DEPENDS ${ZORVIK_QT_CHINESE} VERBATIM)
  list(APPEND zorvik_runtime_outputs ${destination})
  list(APPEND ZORVIK_WINDOWS_RUNTIME_FILES translations/qtbase_zh_CN.qm)
endif()

add_custom_target(zorvik_windows_runtime ALL DEPENDS ${zorvik_runtime_outputs})
