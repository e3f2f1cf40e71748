// The Qt headers the fuzzed sources include, precompiled once at build time (run-fuzz.sh
// --precompile) and read by every fuzz program's compilation: parsing them was most of it.
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtNetwork/QtNetwork>
#include <QtQml/QtQml>
#include <QtXml/QtXml>
