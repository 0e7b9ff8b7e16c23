#include "support/monkey_run.h"

#include "storage/game_store.h"
#include "support/modal.h"
#include "support/monkey_actions.h"
#include "support/monkey_input.h"
#include "support/monkey_time.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace quintolo::test {

namespace {

// What the grid does that the rules look at: its picks, by the row current at each, and the
// timer events it gets while the monkey waits between two actions with no button held.
class GridWatch : public QObject {
public:
    GridWatch(TStringGrid* grid, MonkeyContext& c) : c_(c) {
        grid->installEventFilter(this);
        connect(grid, &TStringGrid::OnClick, this,
                [this, grid] { c_.picks.push_back(grid->Row()); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (c_.waiting && event->type() == QEvent::Timer) {
            ++c_.gridTicksWhileWaiting;
        }
        return false;
    }

private:
    MonkeyContext& c_;
};

// The dice step at their own interval again.
void RealDiceSteps(TfrmQuintolo& w) {
    constexpr quint32 DiceStepMs = 60; // what a die is built with
    for (int i = 1; i <= 5; ++i) {
        w.Wuerfelreihe->Wuerfel(i)->setInterval(DiceStepMs);
    }
}

// The window, its first game begun. On the virtual clock its dice step at every pass. In real
// time they run on their own clock (speed 1), or on one that turns from virtual to real time,
// at the run's speed, once the game has been played on quickly until a turns are left.
std::unique_ptr<TfrmQuintolo> StartWindow(MonkeyContext& c, const MonkeyOptions& options,
                                          const MonkeyEvent& start) {
    const bool ownClock = options.realTime == 1 && start.a == 0;
    const bool virtualFirst = !options.realTime || start.a > 0;
    DiceTime diceTime(c.now, std::max(options.realTime, 1));
    if (!virtualFirst) {
        diceTime.start();
    }
    c.realTime = virtualFirst ? 0 : options.realTime;
    // The game is kept as a player's is, in a folder of the window's own that goes with it: in
    // memory where the system has a place for it, since ten storms side by side flushing every
    // change to one disk would wait on each other.
    const QString memory = QStringLiteral("/dev/shm");
    auto folder = std::make_shared<QTemporaryDir>(
        QFileInfo(memory).isWritable() ? memory + QStringLiteral("/quintolo-monkey-XXXXXX")
                                       : QString());
    c.ablage = std::shared_ptr<Spielablage>(new Spielablage(folder->path().toStdString()),
                                            [folder](Spielablage* a) { delete a; });
    auto w = std::make_unique<TfrmQuintolo>(nullptr, ownClock ? TRxDice::Clock() : diceTime.clock(),
                                            c.ablage.get());
    c.window = w.get();
    if (virtualFirst) {
        StepDiceAtEveryPass(*w);
    }
    w->show();
    if (!options.realTime || !virtualFirst) {
        return w;
    }
    // The log tells where the storm begins, not every turn before.
    QStringList* log = std::exchange(c.log, nullptr);
    const int turns = PlayOnQuickly(c, *w, start.a);
    c.log = log;
    c.Note(QStringLiteral("(played on quickly to Runde %1, Spieler %2)")
               .arg(w->Spiel.Runde)
               .arg(w->Spiel.Spieler));
    // The figures are those of the storm itself.
    const int games = c.counts.gamesStarted;
    c.counts = MonkeyCounts{};
    c.counts.gamesStarted = games;
    c.counts.turnsPlayedOn = turns;
    c.picks.clear();
    c.clickPicks.reset();
    RealDiceSteps(*w);
    diceTime.start();
    c.realTime = options.realTime;
    return w;
}

// The time before an action: on the virtual clock the dice take their steps; in real time it
// passes with the event loop running, or, in a burst, with the program busy, or until the
// dice have come to rest.
void Before(MonkeyContext& c, const TfrmQuintolo& w, const MonkeyEvent& e) {
    if (!c.realTime) {
        QCoreApplication::processEvents();
        return;
    }
    if (e.burst) {
        ++c.counts.bursts;
        BusyWait(static_cast<int>(e.delay));
        return;
    }
    c.waiting = true;
    if (e.rest) {
        QElapsedTimer waited;
        waited.start();
        do {
            RealWait(5);
        } while (w.Wuerfelreihe->Rollt() && waited.elapsed() < e.delay);
    } else {
        RealWait(static_cast<int>(e.delay));
    }
    c.waiting = false;
}

// What the window system and the player do between two actions: a menu left open is closed
// with Escape, and the main window is active again once its dialogs have gone.
void Settle(MonkeyContext& c, TfrmQuintolo& w) {
    for (int i = 0; i < 4; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        const bool menuBarFocus = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        if (!popup && !menuBarFocus) {
            break;
        }
        c.Note(QStringLiteral("key Escape (menu)"));
        KeyOn(popup ? popup : &w, Qt::Key_Escape);
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    for (int i = 0; i < 4 && QGuiApplication::focusWindow() != w.windowHandle(); ++i) {
        w.activateWindow();
        QCoreApplication::processEvents();
    }
}

std::uint64_t Digest(const TfrmQuintolo& w) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::int64_t v) {
        h ^= static_cast<std::uint64_t>(v);
        h *= 1099511628211ull;
    };
    const Spielstand& s = w.Spiel;
    mix(s.Spielerzahl);
    mix(s.Runde);
    mix(s.Versuch);
    mix(s.Spieler);
    mix(s.Gewertet);
    for (std::uint8_t f : s.Wurf) {
        mix(f);
    }
    for (const TWertung& column : s.Wertung) {
        for (std::int32_t v : column.Zeilen) {
            mix(v);
        }
        mix(column.Bonus);
    }
    mix(w.Wuerfelreihe->Rollt());
    for (int i = 1; i <= 5; ++i) {
        mix(w.Wuerfelreihe->Wuerfel(i)->Value());
        mix(w.Wuerfelreihe->Wuerfel(i)->Tag());
    }
    mix(w.StringGrid1->Row());
    mix(w.StringGrid1->Col());
    return h;
}

} // namespace

MonkeyResult ReplayMonkey(const std::vector<MonkeyEvent>& events, const MonkeyOptions& options) {
    QElapsedTimer clock;
    clock.start();
    MonkeyResult result;
    MonkeyContext c;
    c.log = options.log;
    MonkeyRules rules;

    ModalScript script;
    script.otherwise([&c](QWidget* modal) { AnswerModal(c, modal); });

    // The watchdog: a modal widget that stays open for long is closed, and that is a fault.
    QTimer watchdog;
    QPointer<QWidget> watched;
    QElapsedTimer watchedFor;
    watchdog.setInterval(250);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched) {
            watched = modal;
            watchedFor.start();
            return;
        }
        if (modal && watchedFor.elapsed() > options.watchdogMs) {
            if (c.fault.isEmpty()) {
                c.fault = QStringLiteral("'%1' was left open").arg(modal->windowTitle());
            }
            modal->close();
            watchedFor.start();
        }
    });
    watchdog.start();

    std::unique_ptr<TfrmQuintolo> w;
    std::unique_ptr<GridWatch> gridWatch;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const MonkeyEvent& e = events[i];
        if (options.stopAfterMs > 0 && w && clock.elapsed() >= options.stopAfterMs) {
            break;
        }
        c.BeginAction(static_cast<int>(i), e.answerSeed);
        c.now += e.delay;
        if (c.log) {
            // In real time the line tells when the action came.
            const QString at =
                options.realTime ? QStringLiteral(" %1 ms").arg(clock.elapsed(), 6) : QString();
            c.log->append(QStringLiteral("%1%2  %3").arg(i, 6).arg(at, Describe(e)));
        }
        if (e.action == MonkeyAction::Start) {
            if (w) {
                continue;
            }
            w = StartWindow(c, options, e);
            gridWatch = std::make_unique<GridWatch>(w->StringGrid1, c);
        } else if (!w) {
            continue;
        } else {
            // The dice take their steps, then the player acts.
            Before(c, *w, e);
            c.rollingBefore = w->Wuerfelreihe->Rollt();
            c.scoredBefore = w->Spiel.Gewertet;
            const InputBurst burst(options.realTime && e.burst);
            PerformMonkeyAction(c, *w, e);
        }
        Settle(c, *w);
        ++result.counts.events;

        std::optional<MonkeyBreak> broken;
        if (!c.fault.isEmpty()) {
            broken = MonkeyBreak{QStringLiteral("modal widgets"), c.fault};
        } else {
            broken = rules.Check(*w, c);
        }
        if (!broken && options.extraRule) {
            const QString detail = options.extraRule(*w);
            if (!detail.isEmpty()) {
                broken = MonkeyBreak{QStringLiteral("extra rule"), detail};
            }
        }
        if (options.trace) {
            options.trace->push_back(Digest(*w));
        }
        if (broken) {
            result.failure = MonkeyFailure{static_cast<int>(i), *broken};
            if (c.log) {
                c.log->append(
                    QStringLiteral("        broken: %1: %2").arg(broken->rule, broken->detail));
            }
            break;
        }
    }
    const int events_ = result.counts.events;
    result.counts = c.counts;
    result.counts.events = events_;
    gridWatch.reset();
    w.reset();
    QCoreApplication::processEvents();
    result.ms = clock.elapsed();
    return result;
}

std::vector<MonkeyEvent> ShrinkMonkey(std::vector<MonkeyEvent> events, const MonkeyFailure& failure,
                                      qint64 budgetMs, const MonkeyOptions& options) {
    QElapsedTimer clock;
    clock.start();
    const QString rule = failure.broken.rule;
    MonkeyOptions quiet = options;
    quiet.log = nullptr;
    quiet.trace = nullptr;
    const auto fails = [&](const std::vector<MonkeyEvent>& candidate) {
        const MonkeyResult r = ReplayMonkey(candidate, quiet);
        return r.failure && r.failure->broken.rule == rule;
    };
    const auto timeLeft = [&] { return clock.elapsed() < budgetMs; };

    // The actions after the failure play no part, and often only the last ones before it do.
    events.resize(static_cast<std::size_t>(failure.action) + 1);
    const MonkeyEvent start = events.front();
    std::vector<MonkeyEvent> rest(events.begin() + 1, events.end());
    const auto with = [&start](const std::vector<MonkeyEvent>& part) {
        std::vector<MonkeyEvent> list{start};
        list.insert(list.end(), part.begin(), part.end());
        return list;
    };
    for (std::size_t tail = 16; tail < rest.size() && timeLeft(); tail *= 4) {
        std::vector<MonkeyEvent> part(rest.end() - static_cast<std::ptrdiff_t>(tail), rest.end());
        if (fails(with(part))) {
            rest = part;
            break;
        }
    }

    // Delta debugging: drop ever smaller chunks as long as the failure stays.
    std::size_t chunks = 2;
    while (rest.size() >= 2 && timeLeft()) {
        const std::size_t size = rest.size();
        chunks = std::min(chunks, size);
        bool reduced = false;
        for (std::size_t k = 0; k < chunks && timeLeft(); ++k) {
            const std::size_t from = size * k / chunks;
            const std::size_t to = size * (k + 1) / chunks;
            std::vector<MonkeyEvent> complement(rest.begin(), rest.begin() + from);
            complement.insert(complement.end(), rest.begin() + to, rest.end());
            if (fails(with(complement))) {
                rest = std::move(complement);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= size) {
                break;
            }
            chunks = std::min(size, chunks * 2);
        }
    }
    return with(rest);
}

} // namespace quintolo::test
