/*
 * Sends Qt's messages through log4cxx to a rolling file and to standard output. setUp builds one
 * layout for both appenders, adds them to the root logger and installs messageHandler, which turns
 * a message's type into a level and its text into the engine's string type. Logger and appenders
 * stand at INFO, so debug messages end in the handler. shutDown closes the engine, and the handler
 * calls it too before a fatal message aborts the process.
 */
#include <app/logging.h>

#include <QByteArray>
#include <QFile>
#include <QThread>
#include <QtGlobal>

#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

namespace halcyon::logging {

namespace {

log4cxx::LogString toLogString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The macro itself declares `decoded` and fills it from the byte string, so the name appears
    // nowhere else before the return.
    LOG4CXX_DECODE_CHAR(decoded, std::string(utf8.constData(), size_t(utf8.size())));
    return decoded;
}

// The layout's thread field is the thread's name. The engine's "%t" conversion prints the
// numeric id; its "%T" prints the name, so the pattern is translated once here.
log4cxx::LogString engineLayoutPattern()
{
    QString pattern = QString::fromLatin1(kPattern);
    pattern.replace(QLatin1String("%t"), QLatin1String("%T"));
    return toLogString(pattern);
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    log4cxx::LevelPtr level;
    switch (type) {
    case QtDebugMsg: level = log4cxx::Level::getDebug(); break;
    case QtInfoMsg: level = log4cxx::Level::getInfo(); break;
    case QtWarningMsg: level = log4cxx::Level::getWarn(); break;
    case QtCriticalMsg: level = log4cxx::Level::getError(); break;
    case QtFatalMsg: level = log4cxx::Level::getFatal(); break;
    }
    // The check comes first so that text is converted only for a level that passes; forcedLogLS
    // then logs without checking the level again.
    if (root->isEnabledFor(level))
        root->forcedLogLS(level, toLogString(message), log4cxx::spi::LocationInfo::getLocationUnavailable());
    // abort() runs no destructors or exit handlers, so the appenders are closed first; otherwise
    // the fatal line itself could be lost.
    if (type == QtFatalMsg) {
        shutDown();
        abort();
    }
}

// The log file appender whose files are readable by the user alone: each file it opens, the
// first and every one after a roll-over, is made so as it is opened.
class PrivateRollingFileAppender : public log4cxx::rolling::RollingFileAppender
{
public:
    explicit PrivateRollingFileAppender(const QString &path) : m_path(path) {}

protected:
    log4cxx::helpers::WriterPtr createWriter(log4cxx::helpers::OutputStreamPtr &os) override
    {
        // The stream handed in is already open, so the file exists when its permissions are
        // narrowed, and this happens before the writer for it is made.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return log4cxx::rolling::RollingFileAppender::createWriter(os);
    }

private:
    QString m_path;
};

} // namespace

QString levelName()
{
    return QStringLiteral("INFO");
}

void setUp(const QString &logFilePath)
{
    log4cxx::helpers::Pool pool;
    log4cxx::LayoutPtr layout = std::make_shared<log4cxx::PatternLayout>(engineLayoutPattern());
    layout->setOption(LOG4CXX_STR("ConversionPattern"), engineLayoutPattern());
    layout->activateOptions(pool);

    auto file = std::make_shared<PrivateRollingFileAppender>(logFilePath);
    file->setName(LOG4CXX_STR("File Appender"));
    file->setLayout(layout);
    file->setFile(toLogString(logFilePath));
    file->setAppend(true);
    file->setMaximumFileSize(size_t(kMaxFileSize));
    file->setMaxBackupIndex(kMaxBackupIndex);
    file->setThreshold(log4cxx::Level::getInfo());
    // The setters above only store values; this call opens the file, so path, append mode and
    // limits must be set before it.
    file->activateOptions(pool);

    auto console = std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemOut());
    console->setName(LOG4CXX_STR("Console Appender"));
    console->setThreshold(log4cxx::Level::getInfo());
    console->activateOptions(pool);

    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getInfo());
    root->addAppender(file);
    root->addAppender(console);

    // Installed last, so that no Qt message is routed to the root logger before its appenders are
    // in place.
    qInstallMessageHandler(messageHandler);
}

void shutDown()
{
    log4cxx::LogManager::shutdown();
}

} // namespace halcyon::logging
