// The banner strip without the browser module: our own banner, the command
// line that names the server.
#include "app/program_options.h"
#include "app/web_banner.h"
#include "main_window_fixture.h"
#include "widgets/own_banner.h"

#include <QSettings>

namespace plenwick::testing_support {

// Whether the browser engine's library is in this process's memory.
bool browserEngineLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QStringList warnings;

TEST(Banner, AMissingModuleLeavesOurOwnBannerAndSaysSoOnce)
{
    TestHttpServer server;
    server.route("/app/CCAppBanner.htm", {200, "<title>Sample banner</title>"});
    Banner banner(server.url("/app/CCAppBanner.htm"), "/nowhere/libplenwick_banner_browser.so",
                  std::make_shared<RecordingOpener>(), nullptr);
    banner.show(); // the module is looked for once it has been painted
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    QTest::qWait(300);
    qInstallMessageHandler(before);
    EXPECT_EQ(banner.browser(), nullptr);
    EXPECT_NE(qobject_cast<OwnBanner*>(banner.shown()), nullptr);
    ASSERT_EQ(warnings.size(), 1) << warnings.join("\n").toStdString();
    EXPECT_TRUE(warnings[0].contains("/nowhere/libplenwick_banner_browser.so")) << warnings[0].toStdString();
    EXPECT_FALSE(browserEngineLoaded());
}

TEST(CommandLine, ReadsTheServerHelpAndVersionAndRemembersTheServerUntilChanged)
{
    using Action = CommandLine::Action;
    const std::tuple<QStringList, Action, std::optional<QString>, const char*> cases[] = {
        {{}, Action::Run, std::nullopt, ""},
        {{"--server", "http://127.0.0.1:9/"}, Action::Run, "http://127.0.0.1:9/", ""},
        {{"--server="}, Action::Run, "", ""},
        {{"--help"}, Action::ShowHelp, std::nullopt, "--server <address>"},
        {{"--version"}, Action::ShowVersion, std::nullopt, "Plenwick 0."},
        {{"--server", "ftp://127.0.0.1/"}, Action::Refuse, std::nullopt, "ftp://127.0.0.1/"},
        {{"--sever", "http://a.example"}, Action::Refuse, std::nullopt, "sever"},
        {{"--server", "http://user:secret@h.example/"}, Action::Refuse, std::nullopt, "Give it as http://h.example/."},
    };
    for (const auto& [arguments, action, server, text] : cases) {
        const CommandLine line = readCommandLine(QStringList{"plenwick"} + arguments);
        EXPECT_EQ(line.action, action) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.server, server) << arguments.join(' ').toStdString();
        EXPECT_TRUE(line.text.contains(text)) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains("secret")); // a password is never repeated
    }

    QTemporaryDir folder;
    QSettings settings(folder.filePath("Plenwick.conf"), QSettings::IniFormat);
    const QUrl builtIn("http://127.0.0.1:8765");
    const std::pair<std::optional<QString>, const char*> runs[] = {
        {std::nullopt, "http://127.0.0.1:8765"},
        {"http://a.example:81", "http://a.example:81"},
        {std::nullopt, "http://a.example:81"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const auto& [given, server] : runs)
        EXPECT_EQ(chooseServer(given, settings, builtIn), QUrl(server)) << server;
}

} // namespace plenwick::testing_support
