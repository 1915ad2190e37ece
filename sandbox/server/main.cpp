// quibix-sandbox: the back end, signed storage and pages that the app talks to on this
// machine, on loopback only.
//   quibix-sandbox --port PORT (0: a free one) --state-dir DIR --write-settings FILE
// Prints "listening on http://127.0.0.1:PORT" once it takes requests; SIGTERM or SIGINT stops it.
#include "Router.h"
#include "Topics.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <httplib.h>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

struct Arguments {
    int port = -1;
    std::string stateDir;
    std::string settingsFile;
};

[[noreturn]] void usage(const std::string& problem)
{
    std::cerr << "quibix-sandbox: " << problem << "\n"
              << "usage: quibix-sandbox --port PORT --state-dir DIR --write-settings FILE\n";
    std::exit(2);
}

Arguments parse(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--port") {
            try {
                a.port = std::stoi(value);
            } catch (const std::exception&) {
                usage("the port is not a number: " + value);
            }
        } else if (flag == "--state-dir") {
            a.stateDir = value;
        } else if (flag == "--write-settings") {
            a.settingsFile = value;
        } else {
            usage("unknown option " + flag);
        }
    }
    if (a.port < 0 || a.port > 65535 || a.stateDir.empty() || a.settingsFile.empty())
        usage("--port, --state-dir and --write-settings are all needed");
    return a;
}

/// The settings file that points the app at this sandbox (the keys of the app's settings).
void writeSettings(const sandbox::Sandbox& sb, const std::string& file)
{
    const std::string& base = sb.baseUrl;
    const sandbox::Json settings{
        {"backendUrl", base},
        {"gifSearchUrl", base + "/gif"},
        {"gifSearchKey", sb.key("gifSearchKey")},
        {"scanApiKey", sb.key("scanApiKey")},
        {"googleClientId", sb.key("googleClientId")},
        {"memberLoginUrl", base + "/MemberOAuth/authPageLogin"},
        {"memberClientId", "quibix"},
        {"memberRedirect", "/oauth/ovt"},
        {"keyAvatar", sb.key("keyAvatar")},
        {"keyInvoice", sb.key("keyInvoice")},
        {"storePageUrl", base + "/pages/store"},
        {"studioMapUrl", base + "/pages/studios"},
        {"eInvoiceUrl", base + "/pages/einvoice"},
        {"productSiteUrl", base + "/site"},
        {"supportAddress", "support@quibix.test"},
    };
    sandbox::writeAtomically(file, settings.dump(2));
}

} // namespace

int main(int argc, char** argv)
{
    const Arguments args = parse(argc, argv);
    // Signals go to one waiting thread, which stops the server; handlers never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        sandbox::Sandbox sb(args.stateDir);
        sandbox::Router router(sb);
        {
            std::lock_guard lock(sb.mutex);
            if (!sb.db.value("seeded", false)) {
                sandbox::seedAll(sb);
                sb.db["seeded"] = true;
                sb.changed();
            }
            sb.saveIfChanged();
        }
        sandbox::registerAll(sb, router);

        httplib::Server server;
        server.set_tcp_nodelay(true); // without it every answer waits 43 ms
        server.set_keep_alive_timeout(1);
        router.attach(server);
        const int port = args.port == 0 ? server.bind_to_any_port("127.0.0.1")
                                        : (server.bind_to_port("127.0.0.1", args.port) ? args.port : -1);
        if (port <= 0) {
            std::cerr << "quibix-sandbox: cannot listen on 127.0.0.1:" << args.port << '\n';
            return 1;
        }
        sb.baseUrl = "http://127.0.0.1:" + std::to_string(port);
        writeSettings(sb, args.settingsFile);

        std::atomic<bool> listenEnded = false;
        std::thread waiter([&] {
            int received = 0;
            sigwait(&signals, &received);
            router.stopping();
            // stop() does nothing until the listen loop has begun, and that loop would then
            // never end: a signal right after start can come first.
            while (!server.is_running() && !listenEnded)
                std::this_thread::yield();
            server.stop();
        });
        std::cout << "listening on " << sb.baseUrl << std::endl;
        const bool served = server.listen_after_bind();
        listenEnded = true;
        if (!served)
            kill(getpid(), SIGTERM); // ends the waiter when the server ended by itself
        waiter.join();
        std::lock_guard lock(sb.mutex);
        sb.saveIfChanged();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "quibix-sandbox: " << e.what() << '\n';
        return 1;
    }
}
