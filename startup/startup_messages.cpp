#include "startup/startup_messages.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quintolo {

namespace {

// A message and where it came from; the context's strings are the toolkit's literals.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
};

std::string platformAskedFor;
std::function<std::string()> diagnose;
std::vector<Held> held;
QtMessageHandler previous = nullptr;

[[noreturn]] void CannotOpen() {
    const std::string cause = diagnose ? diagnose() : std::string();
    if (!cause.empty()) {
        std::fprintf(stderr, "%s\n", cause.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::fprintf(stderr, "quintolo: Die Anzeige lässt sich nicht öffnen (Plattform: %s).\n",
                 platformAskedFor.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        CannotOpen();
    }
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

StartupMessages::StartupMessages(std::string platform, std::function<std::string()> diagnosis) {
    platformAskedFor = std::move(platform);
    diagnose = std::move(diagnosis);
    previous = qInstallMessageHandler(Hold);
}

StartupMessages::~StartupMessages() {
    qInstallMessageHandler(previous);
    diagnose = nullptr;
    for (const Held& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.message);
    }
    held.clear();
}

void StartupMessages::refuse() const {
    CannotOpen();
}

} // namespace quintolo
