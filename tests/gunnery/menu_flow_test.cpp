// Scripted runs of the title, the main menu, the function keys and the battle launch.
#include <gtest/gtest.h>

#include "tests/gunnery/gunnery_harness.h"

using kelmat::A_DISPLACEMENT;
using kelmat::Block;
using kelmat_test::fleet_in_memory;
using kelmat_test::Harness;
using testing_support::run_program;

namespace {

// With an empty key script the run stops at the title's pause, so the screen holds only the title.
// Row 7's signature is checked only for being there and fitting in 80 bytes, its text not at all.
TEST(Title, TextsPlacesAndColours) {
    auto run = run_program(kelmat95_program(), "");
    EXPECT_EQ(run.text_at(22, 4, 22), "Kelmat  for WINDOWS 95");
    EXPECT_EQ(run.colour_at(22, 4), 7);
    EXPECT_EQ(run.text_at(36, 6, 8), "Ver. 3.0");
    EXPECT_EQ(run.colour_at(36, 6), 4);
    EXPECT_EQ(run.colour_at(58, 7), 5);
    EXPECT_NE(run.row(7), "") << "the signature line";
    EXPECT_LE(con::byte_length(run.row(7)), 80);
    EXPECT_EQ(run.text_at(20, 10, 42), "このプログラムの目的は２０世紀前半における");
    EXPECT_EQ(run.text_at(18, 12, 44), "各国の戦艦の性能を比較検討するためのものです");
    EXPECT_EQ(run.text_at(20, 15, 42), "ゲーム性には乏しいことを御承知おきください");
    // Each of the three rows must end at column 61. Start 20 plus 42 bytes and start 18 plus 44
    // bytes both give 62, so a whole-row byte length of 62 means nothing follows the text.
    for (int row : {10, 12, 15}) {
        EXPECT_EQ(con::byte_length(run.row(row)), 62) << "ends at column 61, row " << row;
        EXPECT_EQ(run.colour_at(40, row), 6);
    }
    EXPECT_EQ(run.text_at(32, 19, 11), "Hit Any Key");
    EXPECT_EQ(run.colour_at(32, 19), 7);
}

TEST(MainMenu, TextsPlacesAndColours) {
    // The Enter only passes the title's any-key pause, which leaves the run waiting at the menu.
    auto run = run_program(kelmat95_program(), "{ENTER}");
    EXPECT_EQ(run.text_at(29, 4, 16), "どれにしますか ?");
    EXPECT_EQ(run.colour_at(29, 4), 6);
    const char* items[] = {"1   砲戦シミュレーションを行う", "2   シナリオを作る", "3   既成艦のデータを見る",
                           "4   砲の貫通力のデータを見る", "5   命中率のデータを見る"};
    // Items sit on every second row from row 8, so item i (from 0) is on row 8 + 2i and the fifth
    // is on row 16. substr(23) takes the row from column 23 to its end, so nothing may follow an
    // item's text.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run.row(8 + 2 * i).substr(23), items[i]);
        EXPECT_EQ(run.colour_at(23, 8 + 2 * i), 7);
    }
    EXPECT_EQ(run.text_at(30, 20, 15), "Hit  1 - 5  Key");
    EXPECT_EQ(run.colour_at(30, 20), 6);
}

TEST(MainMenu, OtherKeysAndFunctionKeysBeforeTheFirstBattleChangeNothing) {
    // Both runs pass the title with "x". The second then feeds keys outside 1-5 and the function
    // keys. Equal text and colour dumps show that none of them drew anything, and a trap_runs of 0
    // shows that no function-key handler ran before any battle.
    auto plain = run_program(kelmat95_program(), "x");
    auto keys = run_program(kelmat95_program(), "x09a{ENTER}{ESC}{F1}{F2}-");
    EXPECT_EQ(keys.screen().dump_text(), plain.screen().dump_text());
    EXPECT_EQ(keys.screen().dump_colours(), plain.screen().dump_colours());
    EXPECT_EQ(keys.console->log().trap_runs, 0);
}

TEST(MainMenu, HiddenKeysOpenTheViewerModes) {
    // Keys 6, 7 and 8 are not shown on the menu. Each opens the ship data viewer with VIEWER_MODE
    // set to key - 5 (1, 2 or 3), and five more keys page on and return to the menu.
    for (int key = 6; key <= 8; ++key) {
        Harness h;
        // A BLUE navy other than 0 shows whether the viewer pages with its own counter
        // (VIEWER_NAVY) or with the scenario's field.
        h.s().BLUE_NAVY = 3;  // the BLUE navy of a scenario in memory
        std::string opens = "x";
        opens += std::to_string(key);
        h.run(opens);
        EXPECT_EQ(h.current_block(), Block::ShipDataViewer);
        EXPECT_EQ(h.s().VIEWER_MODE, key - 5);
        h.run(opens + "kkkkk");
        EXPECT_EQ(h.current_block(), Block::MainMenu);
        EXPECT_EQ(h.s().VIEWER_MODE, 0);
        EXPECT_EQ(h.s().VIEWER_NAVY, 6) << "the viewer's navy counter ends past navy 5";
        EXPECT_EQ(h.s().BLUE_NAVY, 3) << "the scenario's BLUE navy stays as it was";
    }
    Harness h;
    // For menu item 3 this test checks only that VIEWER_MODE is left at 0 and what the name table
    // holds after its last page.
    h.run("x3kkkk");
    EXPECT_EQ(h.s().VIEWER_MODE, 0);
    EXPECT_EQ(h.s().NM(16), "GANGUT(4)") << "the viewer's fifth page shows navy 5";
}

TEST(MainMenu, HitRateChartReturnsAfterAnyKey) {
    // Item 5 waits on the chart with its own prompt at row 15 in colour 5; Escape, like any key,
    // brings back the menu prompt.
    auto run = run_program(kelmat95_program(), "x5");
    EXPECT_EQ(run.text_at(54, 15, 11), "Hit Any Key");
    EXPECT_EQ(run.colour_at(54, 15), 5);
    auto back = run_program(kelmat95_program(), "x5{ESC}");
    EXPECT_EQ(back.text_at(29, 4, 16), "どれにしますか ?");
}

TEST(BattleLaunch, NoScenarioInMemoryLoadsFirst) {
    Harness h;
    // A fresh state has no scenario in memory, so item 1 goes to the load block and not to the
    // fight question. The file name field shows eight blanks after its label.
    auto run = h.run("x1");
    EXPECT_EQ(h.current_block(), Block::LoadScenario);
    EXPECT_EQ(run.text_at(22, 5, 34), "ディスクからシナリオを読み込みます");
    EXPECT_EQ(run.text_at(24, 11, 28), "アルファベットまたは数字１字");
    EXPECT_EQ(run.text_at(29, 8, 20), "FILE  NAME ?        ");
    h.run("x10{ENTER}");
    EXPECT_EQ(h.current_block(), Block::MainMenu);
}

// A first battle with every set-up question answered by Enter, then its result key.
std::string first_battle() {
    // The script starts with "0n", takes every one of the 23 set-up defaults with Enter, and ends
    // with "k" for the result screen.
    std::string k = "0n";
    for (int i = 0; i < 23; ++i) k += "{ENTER}";
    return k + "k";
}
const std::string kFirstBattle = first_battle();
// A later battle taking over the last side parameters.
const std::string kLaterBattle = "0ny{ENTER}k";

TEST(BattleLaunch, FightTheScenarioInMemoryAndAskAgain) {
    Harness h = fleet_in_memory();
    auto run = h.run("x1");
    EXPECT_EQ(run.text_at(20, 8, 30), "今のシナリオで戦闘をしますか ?");
    EXPECT_EQ(run.text_at(27, 10, 14), "Hit Y or N Key");
    // A fresh fleet is assigned before the battle run. The later runs in this test keep h on
    // purpose: they start with BATTLE_FOUGHT set, and kLaterBattle relies on that.
    h = fleet_in_memory();
    h.run("x1y" + kFirstBattle);  // fight to the result screen and its key
    EXPECT_EQ(h.current_block(), Block::BattleAskFight);
    EXPECT_EQ(h.s().BATTLE_FOUGHT, 1);
    EXPECT_EQ(h.s().TT(kelmat::TT_BLUE_COUNT), 1);
    EXPECT_EQ(h.s().HT(1), 20) << "BLUE's navy (Japan) gave the default hit value";
    EXPECT_EQ(h.s().HT(2), 10) << "RED's navy gave the default hit value";
    EXPECT_EQ(h.s().A(1, 1, A_DISPLACEMENT), 186) << "the battle leaves the scenario as it was";
    // After a battle, declining asks whether to go back to the menu.
    auto back = h.run("x1y" + kLaterBattle + "n");
    EXPECT_EQ(back.text_at(20, 8, 22), "ＭＥＮＵに戻りますか ?");
    EXPECT_EQ(back.text_at(24, 10, 14), "HiT Y or N Key");
    // Y at the return question leaves the battle loop for the menu.
    h.run("x1y" + kLaterBattle + "nY");
    EXPECT_EQ(h.current_block(), Block::MainMenu);
}

TEST(FunctionKeys, OnFromTheFirstBattleForTheRestOfTheRun) {
    Harness h = fleet_in_memory();
    // Once a battle has been fought, F2 at the fight question shows a pause prompt at row 0,
    // column 34, in colour 7.
    auto run = h.run("x1y" + kFirstBattle + "{F2}");  // the pause at the fight question
    EXPECT_EQ(run.text_at(34, 0, 11), "Hit Any Key");
    EXPECT_EQ(run.colour_at(34, 0), 7);
    // "z" answers the pause. The prompt is overwritten by 11 blanks, and the cursor ends at column
    // 45 = 34 + 11, just past them.
    auto after = h.run("x1y" + kLaterBattle + "{F2}z");
    EXPECT_EQ(after.text_at(34, 0, 11), "           ");
    EXPECT_EQ(after.screen().colour(), 7);
    EXPECT_EQ(after.screen().cursor_column(), 45);
    EXPECT_EQ(after.screen().cursor_row(), 0);
    EXPECT_EQ(h.s().KEY_STRING, "z") << "the pause leaves its key";
    EXPECT_EQ(h.current_block(), Block::BattleAskFight) << "the question keeps waiting";
    // The editor leaves a cleared screen; the question still takes Y.
    auto editor = h.run("x1y" + kLaterBattle + "{F1}0");
    EXPECT_EQ(editor.screen().dump_text(), std::string(24, '\n'));
    // After the editor, Y fights one more battle with kLaterBattle, which ends back at the fight
    // question.
    h.run("x1y" + kLaterBattle + "{F1}0Y" + kLaterBattle);
    EXPECT_EQ(h.s().BATTLE_FOUGHT, 1);
    EXPECT_EQ(h.current_block(), Block::BattleAskFight);
}

TEST(Binary, TitleAndMenuThroughTheBuiltProgram) {
    // run_binary runs the built executable. The empty script stops at the title, whose row 4 dump
    // starts with 22 spaces, matching column 22 in the scripted test.
    auto title = testing_support::run_binary("kelmat95", "");
    EXPECT_EQ(title.exit_code, 0) << title.err;
    EXPECT_EQ(testing_support::dump_line(title.screen, 4), std::string(22, ' ') + "Kelmat  for WINDOWS 95");
    auto menu = testing_support::run_binary("kelmat95", "x9");
    EXPECT_EQ(menu.exit_code, 0) << menu.err;
    EXPECT_EQ(testing_support::dump_line(menu.screen, 4), std::string(29, ' ') + "どれにしますか ?");
    // Each character of "Hit  1 - 5  Key" in colour 6 dumps as 6 and each space as '.', so the 15
    // columns read 666..6.6.6..666.
    EXPECT_EQ(testing_support::dump_line(menu.colours, 20).substr(30, 15), "666..6.6.6..666");
}

}  // namespace

namespace {

// The third argument sets the clock seconds, and the random state is kStart xor those seconds. 37
// gives kStart ^ 37, the same seconds give the same state, and 38 gives another.
TEST(StartUp, TheClockSecondsSelectTheRandomSequence) {
    auto a = run_program(kelmat95_program(), "", 37);
    auto b = run_program(kelmat95_program(), "", 37);
    auto c = run_program(kelmat95_program(), "", 38);
    EXPECT_EQ(a.console->random().state(), con::Random::kStart ^ 37u);
    EXPECT_EQ(a.console->random().state(), b.console->random().state());
    EXPECT_NE(a.console->random().state(), c.console->random().state());
}

}  // namespace
