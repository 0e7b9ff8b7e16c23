#include "x_desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace quintolo::desktop {

namespace {

// The tools take ids in hexadecimal with a leading 0x, so window 255 is written as 0xff.
QString Id(WId window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

// The numbers of a property, such as _NET_FRAME_EXTENTS or _NET_WORKAREA.
std::vector<int> Numbers(const QStringList& arguments) {
    // A line such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 2, 20, 3" gives 1, 2, 20 and 3.
    const QString line = Tool(QStringLiteral("xprop"), arguments);
    std::vector<int> numbers;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // xprop prints no equals sign for a property that is not set, and the empty result tells the
    // caller so.
    if (equals < 0) {
        return numbers;
    }
    for (const QString& part : line.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// "Absolute upper-left X:  221" and the like from xwininfo.
int Field(const QString& text, const QString& name) {
    // The name is escaped because it is used inside a pattern. A minus sign is allowed, since a
    // window can lie partly off the screen.
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(":\\s+(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// Starts a tool and waits up to ten seconds for it, without running the event loop meanwhile. A
// failure is only logged and whatever was printed is still returned, so callers must cope with
// empty text. mayFail silences just a non-zero exit code, not a crash, a timeout or a tool that
// does not start.
QString Tool(const QString& program, const QStringList& arguments, bool mayFail) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (!finished || process.exitStatus() != QProcess::NormalExit ||
        (process.exitCode() != 0 && !mayFail)) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool WindowManagerRuns() {
    // A window manager that follows the EWMH standard names a window of its own in this property
    // of the root window. Only then does xprop print "window id".
    return Tool(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QStringLiteral("window id"));
}

QRect AvailableArea() {
    const std::vector<int> area =
        Numbers({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    // The property holds four numbers for each virtual desktop, and the first four belong to the
    // first one. Without a window manager nothing is reserved for panels, so the whole root window
    // counts.
    if (WindowManagerRuns() && area.size() >= 4) {
        return QRect(area[0], area[1], area[2], area[3]);
    }
    const QString root = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return QRect(0, 0, Field(root, QStringLiteral("Width")), Field(root, QStringLiteral("Height")));
}

std::optional<Frame> FrameOf(WId window) {
    const QString info = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id(window)});
    // A window that is unmapped or already gone is not reported as viewable, so it has no frame.
    // The close test relies on this.
    if (!info.contains(QStringLiteral("IsViewable"))) {
        return std::nullopt;
    }
    Frame frame;
    frame.client =
        QRect(Field(info, QStringLiteral("Absolute upper-left X")),
              Field(info, QStringLiteral("Absolute upper-left Y")),
              Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height")));
    if (WindowManagerRuns()) {
        // Without a window manager this is skipped and the margins stay zero, so there the frame
        // is the client itself.
        const std::vector<int> e =
            Numbers({QStringLiteral("-id"), Id(window), QStringLiteral("_NET_FRAME_EXTENTS")});
        if (e.size() < 4) {
            return std::nullopt; // not framed yet
        }
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom. The values 1, 2, 20, 3 become QMargins(1, 20, 2, 3).
        frame.extents = QMargins(e[0], e[2], e[1], e[3]); // left, right, top, bottom
    }
    return frame;
}

std::optional<Frame> SettledFrameOf(WId window) {
    // Standing still for as long as the game may take to correct where the window manager put
    // it: about the time a player needs to see a window at all.
    constexpr int StillMs = 200;
    std::optional<Frame> frame;
    QElapsedTimer still;
    const bool settled = QTest::qWaitFor(
        [&] {
            const std::optional<Frame> now = FrameOf(window);
            const bool same =
                now && frame && now->outer() == frame->outer() && now->client == frame->client;
            frame = now;
            if (!same) {
                still.start();
                return false;
            }
            return still.elapsed() >= StillMs;
        },
        5000);
    return settled ? frame : std::nullopt;
}

WId FindWindow(const QString& title, int timeoutMs) {
    // xdotool reads the name as a pattern. Escaped and tied to both ends it fits only the whole
    // title.
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    WId found = 0;
    (void)QTest::qWaitFor(
        [&] {
            bool ok = false;
            // The search exits with an error while nothing matches, which is normal during the
            // wait and is not logged. Of several matches the first line is taken, and if the time
            // runs out the result is 0.
            found = Tool(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), pattern},
                         true)
                        .section(QLatin1Char('\n'), 0, 0)
                        .trimmed()
                        .toULongLong(&ok);
            return ok && found != 0;
        },
        timeoutMs);
    return found;
}

WId InputFocus() {
    bool ok = false;
    // The tool prints the id in decimal. Anything else gives 0, which is no window's id, so
    // comparisons in the callers simply fail.
    const WId id = Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                       .trimmed()
                       .toULongLong(&ok);
    return ok ? id : 0;
}

QStringList Atoms(WId window, const QString& property) {
    const QString line =
        Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(window), property});
    // As in Numbers, an unset property has no equals sign. The names behind it are parted by
    // commas, so "= A, B" gives A and B.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return {};
    }
    QStringList atoms;
    for (const QString& atom : line.mid(equals + 1).split(QLatin1Char(','))) {
        atoms << atom.trimmed();
    }
    return atoms;
}

QString WindowManagerName() {
    const QString name = qEnvironmentVariable("QUINTOLO_TEST_WM");
    return name.isEmpty() ? QStringLiteral("openbox") : name;
}

std::optional<TitleButtons> TitleButtonsOf(WId window) {
    const std::optional<Frame> frame = FrameOf(window);
    if (!frame) {
        return std::nullopt;
    }
    // Where each window manager of the tests, with its stock theme, draws the centres of the
    // boxes: from the top-right corner of the frame, in device pixels. The window managers of
    // GNOME offer no maximise box; a double click on the title bar maximises there.
    struct Offsets {
        const char* name;
        QPoint close;
        std::optional<QPoint> maximise;
    };
    static const Offsets known[] = {
        {"openbox", {-10, 9}, QPoint(-24, 9)}, {"xfwm4", {-16, 15}, QPoint(-39, 15)},
        {"icewm", {-17, 15}, QPoint(-43, 15)}, {"fluxbox", {-11, 9}, QPoint(-27, 9)},
        {"metacity", {-18, 18}, std::nullopt}, {"mutter", {-18, 18}, std::nullopt},
        {"kwin", {-18, 18}, QPoint(-48, 18)},
    };
    const QString wm = WindowManagerName();
    const auto it = std::find_if(std::begin(known), std::end(known),
                                 [&](const Offsets& o) { return wm == QLatin1String(o.name); });
    if (it == std::end(known)) {
        return std::nullopt;
    }
    const QRect outer = frame->outer();
    const QPoint corner(outer.right() + 1, outer.top());
    TitleButtons buttons;
    buttons.close = corner + it->close;
    if (it->maximise) {
        buttons.maximise = corner + *it->maximise;
    }
    buttons.title = QPoint(outer.center().x(), outer.top() + frame->extents.top() / 2);
    return buttons;
}

// Each entry is one stroke, sent one after the other, and a chord is a single entry such as
// "alt+s". The 40 milliseconds between them let the program keep up.
void Keys(const QStringList& keys) {
    Tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
             keys);
}

// Unlike Keys, this takes plain text and presses the key for each character.
void Type(const QString& text) {
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

void DoubleClick(QPoint at) {
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
          QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
          QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
          QStringLiteral("80"), QStringLiteral("1")});
}

// The pause lets the window under the pointer notice it before the button goes down.
void Click(QPoint at) {
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
          QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
          QStringLiteral("1")});
}

void Drag(QPoint from, QPoint to) {
    // The pointer stops half way, so that the window manager sees a movement with the button held
    // and not one jump. From 798,699 to 918,789 the stop is at 858,744.
    const QPoint half = (from + to) / 2;
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
          QStringLiteral("sleep"),     QStringLiteral("0.1"),     QStringLiteral("mousedown"),
          QStringLiteral("1"),         QStringLiteral("sleep"),   QStringLiteral("0.1"),
          QStringLiteral("mousemove"), QString::number(half.x()), QString::number(half.y()),
          QStringLiteral("sleep"),     QStringLiteral("0.1"),     QStringLiteral("mousemove"),
          QString::number(to.x()),     QString::number(to.y()),   QStringLiteral("sleep"),
          QStringLiteral("0.2"),       QStringLiteral("mouseup"), QStringLiteral("1")});
}

void ParkPointer() {
    // Near the left edge, where no window of the game comes, but off the screen's corners: kwin
    // opens its overview of all windows when the pointer rests in the top-left one, and that takes
    // the keyboard.
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("8"),
                                     QString::number(ScreenSize().height() / 2)});
}

WId TransientFor(WId window) {
    const QString line = Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(window),
                                                        QStringLiteral("WM_TRANSIENT_FOR")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(line);
    bool ok = false;
    const WId id = m.hasMatch() ? m.captured(1).toULongLong(&ok, 16) : 0;
    return ok ? id : 0;
}

void RequestMinimised(WId window) {
    Tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), Id(window)});
}

void RequestMaximised(WId window, bool maximised) {
    // Both directions go in one request, matching what Maximised() in the tests asks for. The -i
    // makes wmctrl take the window as an id and not as a title.
    Tool(QStringLiteral("wmctrl"),
         {QStringLiteral("-i"), QStringLiteral("-r"), Id(window), QStringLiteral("-b"),
          (maximised ? QStringLiteral("add") : QStringLiteral("remove")) +
              QStringLiteral(",maximized_vert,maximized_horz")});
}

void RequestClose(WId window) {
    // This asks the window to close, as its close box does, and so leaves it the chance to put a
    // question first.
    Tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), Id(window)});
}

void RequestSize(WId window, QSize size) {
    // The fields are gravity, x, y, width and height. A -1 leaves a value as it is, so only the
    // size is asked for.
    Tool(QStringLiteral("wmctrl"),
         {QStringLiteral("-i"), QStringLiteral("-r"), Id(window), QStringLiteral("-e"),
          QStringLiteral("0,-1,-1,%1,%2").arg(size.width()).arg(size.height())});
}

QSize ScreenSize() {
    const QString root = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return {Field(root, QStringLiteral("Width")), Field(root, QStringLiteral("Height"))};
}

bool ResizeScreen(QSize size) {
    // Xvfb offers one mode, the size it started with, and adds none. A smaller screen is a
    // smaller frame buffer, for which xrandr switches the output off (and reports that as an
    // error); the mode's own size takes the output back.
    const QString state = Tool(QStringLiteral("xrandr"), {});
    const QRegularExpressionMatch output =
        QRegularExpression(QStringLiteral("^(\\S+) connected.*\\n\\s+(\\d+)x(\\d+)"),
                           QRegularExpression::MultilineOption)
            .match(state);
    if (!output.hasMatch()) {
        qWarning("xrandr shows no output with a mode:\n%s", qPrintable(state));
        return false;
    }
    const QString wanted = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    QStringList arguments{QStringLiteral("--fb"), wanted};
    if (QSize(output.captured(2).toInt(), output.captured(3).toInt()) == size) {
        arguments << QStringLiteral("--output") << output.captured(1) << QStringLiteral("--mode")
                  << wanted;
    }
    // While the program goes on, as when a player makes the change: it hears of the change at
    // once, before the window manager has answered it in its own way.
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), arguments);
    if (!QTest::qWaitFor([&] { return xrandr.state() == QProcess::NotRunning; }, 10000)) {
        qWarning("xrandr did not finish");
    }
    return ScreenSize() == size;
}

} // namespace quintolo::desktop

namespace quintolo::desktop {

QString PlacementFault(const Frame& frame, std::optional<QPoint> at, qreal scale) {
    const QRect area = AvailableArea();
    const QRect outer = frame.outer();
    // A scaled position is rounded, and so is every part of a scaled frame.
    const int slack = scale == 1 ? 0 : 2;
    const QString seen = QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
                             .arg(outer.x())
                             .arg(outer.y())
                             .arg(outer.width())
                             .arg(outer.height())
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height());
    const bool fits = outer.width() <= area.width() && outer.height() <= area.height();
    if (fits && !area.contains(outer)) {
        return seen + QStringLiteral(": off the screen");
    }
    if (at) {
        // Where the point puts the frame, moved back just so far that it fits; a frame larger
        // than the area keeps its top-left edges on the area's.
        const QPoint want = (QPointF(*at) * scale).toPoint();
        // icewm keeps the window's own area on the available area and puts a window larger than
        // that with its own top-left corner there, the frame's edges beyond: it takes no other
        // place for it, however the program asks.
        const bool ownAreaFirst = WindowManagerName() == QStringLiteral("icewm");
        const auto along = [ownAreaFirst](int wanted, int length, int first, int extent,
                                          int frameBefore) {
            if (length > extent) {
                return ownAreaFirst ? first - frameBefore : first;
            }
            return std::clamp(wanted, first, first + extent - length);
        };
        const QPoint expected(
            along(want.x(), outer.width(), area.x(), area.width(), frame.extents.left()),
            along(want.y(), outer.height(), area.y(), area.height(), frame.extents.top()));
        if (qAbs(outer.x() - expected.x()) > slack || qAbs(outer.y() - expected.y()) > slack) {
            return seen + QStringLiteral(", not at %1,%2").arg(expected.x()).arg(expected.y());
        }
    } else {
        const QPoint off = outer.center() - area.center();
        if (qAbs(off.x()) > 1 + slack || qAbs(off.y()) > 1 + slack) {
            return seen + QStringLiteral(", off centre by %1,%2").arg(off.x()).arg(off.y());
        }
    }
    return {};
}

void CheckPlaced(const Frame& frame, std::optional<QPoint> at, qreal scale) {
    const QString fault = PlacementFault(frame, at, scale);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

std::optional<Frame> PlacedFrameOf(WId window, std::optional<QPoint> at, qreal scale) {
    QElapsedTimer waited;
    waited.start();
    std::optional<Frame> frame;
    do {
        frame = SettledFrameOf(window);
    } while (frame && !PlacementFault(*frame, at, scale).isEmpty() && waited.elapsed() < 3000);
    return frame;
}

} // namespace quintolo::desktop
