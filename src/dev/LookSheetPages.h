#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "teeth/Teeth_Skin.h"

namespace dev {

// One tooth of a look sheet: a body and sex in a look, and the bones that must draw a
// picture once the look is on (what shows the look is there at all).
struct LookCell {
    Teeth_Skin::TEETH_TYPE body = Teeth_Skin::TEETH_TYPE::molar;
    Teeth_Skin::SEX_TYPE sex = Teeth_Skin::SEX_TYPE::male;
    // Puts the look on a tooth whose body and sex are already set.
    std::function<void(Teeth_Skin&)> dress;
    std::vector<std::string> drawnBones;
};

// One look across the sheet's columns; a look with no variant for a sex leaves its cells empty.
struct LookRow {
    static constexpr int kColumns = 6;
    std::string label;
    std::array<std::optional<LookCell>, kColumns> cells;
};

struct LookPage {
    std::string file;   // "03-suits", without the extension
    std::string title;
    std::vector<LookRow> rows;
};

// Every look a tooth can wear, laid out for review: each page a grid of looks (rows) on each
// body and sex (columns: molar, incisor and fang, each as a boy and a girl). Between them the
// pages show every fruit, vegetable, flower, animal and suit, every hair and beard style, every
// accessory variant, the beach costume with each number of pieces, every face and every dirt
// level.
class LookSheetPages {
public:
    static constexpr int kRowsPerPage = 8;

    // The column's body and sex, and its heading ("molar boy").
    static Teeth_Skin::TEETH_TYPE ColumnBody(int column);
    static Teeth_Skin::SEX_TYPE ColumnSex(int column);
    static std::string ColumnTitle(int column);

    static std::vector<LookPage> All();
};

}  // namespace dev
