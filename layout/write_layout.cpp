// Writes the windows' places and the score grid's layout, as the game's own constants have
// them, to the JSON file named on the command line: the tools that drive the game from
// outside read it rather than keep copies of their own.

#include "controls/dice_face_pictures.h"
#include "controls/string_grid.h"
#include "dialogs/secondary_window_place.h"
#include "game/score_sheet.h"
#include "ui/main_window_layout.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

std::string Pair(int a, int b) {
    return "[" + std::to_string(a) + ", " + std::to_string(b) + "]";
}

std::string Layout() {
    namespace main = quintolo::MainWindowLayout;
    using quintolo::TStringGrid;
    const QRect button = main::TurnButton;
    std::string labels;
    for (int row = 1; row <= quintolo::Zeilenzahl; ++row) {
        labels += (row > 1 ? ", " : "") + Quoted(quintolo::Zeilenname(row));
    }
    const std::pair<const char*, std::string> entries[] = {
        {"main_window_position", Pair(main::Position.x(), main::Position.y())},
        {"secondary_window_position",
         Pair(quintolo::SecondaryWindowPosition.x(), quintolo::SecondaryWindowPosition.y())},
        {"client_size", Pair(main::ClientSize.width(), main::ClientSize.height())},
        {"status_height", std::to_string(main::StatusHeight)},
        {"dice_left", std::to_string(main::DiceLeft)},
        {"dice_top", std::to_string(main::DiceTop)},
        {"dice_step", std::to_string(main::DiceStep)},
        {"dice_size", std::to_string(quintolo::kDiceSquareSize)},
        {"turn_button", "[" + std::to_string(button.x()) + ", " + std::to_string(button.y()) +
                            ", " + std::to_string(button.width()) + ", " +
                            std::to_string(button.height()) + "]"},
        {"grid_position", Pair(main::GridPosition.x(), main::GridPosition.y())},
        {"grid_frame", std::to_string(TStringGrid::FrameWidth)},
        {"cell_size", Pair(TStringGrid::ColWidth, TStringGrid::RowHeight)},
        {"grid_line", std::to_string(TStringGrid::GridLine)},
        {"row_labels", "[" + labels + "]"},
    };
    std::string json = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : entries) {
        json += separator + Quoted(key) + ": " + value;
        separator = ",\n  ";
    }
    return json + "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << Layout();
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
