# Build speed: ccache when it is installed, and precompiled Qt headers.
# Include this before the first target is made.

# ccache, when installed and no other launcher was chosen. Precompiled headers
# change the compile line in ways ccache only caches when told to, so it runs
# with that sloppiness (also when it was named on the command line).
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(VANTOR_CCACHE ccache)
    if(VANTOR_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${VANTOR_CCACHE}")
    endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Most of the compile time of a source file goes into the Qt headers it pulls
# in; these are parsed once per target instead of once per file.
set(VANTOR_PCH_CORE
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QDir>
    <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QObject>
    <QtCore/QPointer> <QtCore/QProcess> <QtCore/QRegularExpression> <QtCore/QSet>
    <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
    <algorithm> <cstdint> <functional> <memory> <optional> <vector>)
set(VANTOR_PCH_WIDGETS
    <QtGui/QFont> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QPainter>
    <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMenu>
    <QtWidgets/QMenuBar> <QtWidgets/QWidget>)
set(VANTOR_PCH_TESTS <QtTest/QTest> <gtest/gtest.h>)

# vantor_precompile_headers(<target> CORE|WIDGETS|TESTS [REUSE_FROM <target>])
#   CORE: Qt Core and the standard library only (for code that must not see
#   Qt Gui or Widgets); WIDGETS adds Gui and Widgets; TESTS adds QtTest and
#   GoogleTest. With REUSE_FROM the target takes the precompiled headers of a
#   target built with the same compile options instead of making its own.
function(vantor_precompile_headers target set)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "REUSE_FROM" "")
    if(arg_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
        return()
    endif()
    set(headers ${VANTOR_PCH_CORE})
    if(set STREQUAL "WIDGETS" OR set STREQUAL "TESTS")
        list(APPEND headers ${VANTOR_PCH_WIDGETS})
    endif()
    if(set STREQUAL "TESTS")
        list(APPEND headers ${VANTOR_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
