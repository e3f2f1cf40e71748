// DNS-SD starting while host lookups run on Qt's pooled threads, as at the program's start: the
// environment must not change then (a thread's getenv, under a failed lookup's gai_strerror, can
// crash while another thread's setenv moves the variables). This program stands in for the C
// library's functions that change the environment, to see every change and how many threads the
// process had at that moment.

#include <net/discovery/bonjourservicemanager.h>
#include <platform/dnssd.h>

#include <QAtomicInt>
#include <QHostInfo>
#include <QTest>

#include <atomic>
#include <cstring>

#include <dirent.h>
#include <dlfcn.h>
#include <sched.h>

namespace {

std::atomic<int> g_changes{0};
std::atomic<int> g_changesWithThreads{0};
char g_lastWithThreads[128];

int threadCount()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (const dirent *entry = readdir(tasks))
        count += entry->d_name[0] != '.';
    closedir(tasks);
    return count;
}

void noteChange(const char *name)
{
    ++g_changes;
    if (threadCount() == 1)
        return;
    ++g_changesWithThreads;
    std::strncpy(g_lastWithThreads, name ? name : "(all)", sizeof(g_lastWithThreads) - 1);
}

template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int setenv(const char *name, const char *value, int overwrite)
{
    noteChange(name);
    static const auto next = real<int (*)(const char *, const char *, int)>("setenv");
    return next(name, value, overwrite);
}

extern "C" int unsetenv(const char *name)
{
    noteChange(name);
    static const auto next = real<int (*)(const char *)>("unsetenv");
    return next(name);
}

extern "C" int putenv(char *text)
{
    noteChange(text);
    static const auto next = real<int (*)(char *)>("putenv");
    return next(text);
}

extern "C" int clearenv()
{
    noteChange(nullptr);
    static const auto next = real<int (*)()>("clearenv");
    return next();
}

class TestBonjourEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWhileHostsAreLookedUp();

private:
    void lookUpNext();

    QAtomicInt m_answers;
    int m_sent = 0;
    bool m_hammering = false;
};

void TestBonjourEnvironment::initTestCase()
{
    // The stand-ins above are the ones Qt calls.
    const int before = g_changes;
    qputenv("OB_TEST_PROBE", "1");
    qunsetenv("OB_TEST_PROBE");
    QCOMPARE(g_changes - before, 2);
}

void TestBonjourEnvironment::lookUpNext()
{
    if (!m_hammering)
        return;
    // A name of its own each time (answers are kept by name); without a network each lookup fails
    // at once, through gai_strerror.
    QHostInfo::lookupHost(QStringLiteral("ob-start-%1.example").arg(++m_sent), this, [this](const QHostInfo &) {
        ++m_answers;
        lookUpNext();
    });
}

void TestBonjourEnvironment::startsWhileHostsAreLookedUp()
{
    m_hammering = true;
    for (int chain = 0; chain < 8; ++chain)
        lookUpNext();
    QTRY_VERIFY(m_answers.loadRelaxed() >= 16);
    QVERIFY(threadCount() > 1);

    const int changesBefore = g_changes;
    const int threadedBefore = g_changesWithThreads;
    {
        // Its first use binds the library, as the discovery does at start-up.
        BonjourServiceManager manager(QStringLiteral("_quillon._tcp"));
        QVERIFY(platform::dnssd::isAvailable());
        const int answered = m_answers.loadRelaxed();
        QTRY_VERIFY(m_answers.loadRelaxed() >= answered + 16);
    }
    m_hammering = false;
    QVERIFY2(g_changesWithThreads == threadedBefore,
             qPrintable(QStringLiteral("the environment was changed (%1) while %2 threads ran")
                            .arg(QString::fromLatin1(g_lastWithThreads))
                            .arg(threadCount())));
    QCOMPARE(g_changes - changesBefore, 0);
}

int main(int argc, char **argv)
{
    // A network of its own with nothing up: every host lookup fails at once.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestBonjourEnvironment test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bonjour_environment.moc"
