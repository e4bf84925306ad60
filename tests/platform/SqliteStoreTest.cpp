/*
 * Exercises the save store against real files: values and their kinds, writes grouped until a
 * commit, a locked or damaged file, a second opener and the choice of path. The fixture gives each
 * test a fresh folder. A second plain SQLite connection looks at the file from outside, which
 * separates what has been committed from what the store merely remembers. Captured log lines show
 * what is reported on failure.
 */
#include "platform/SqliteStore.h"
#include "ScopedEnv.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>

namespace dl {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs and tests apart. file is built from dir, so
    // dir must stay declared first.
    fs::path dir =
        fs::temp_directory_path() / ("dl-store-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "save.db";

    void SetUp() override {
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Another connection to the same file, as a second program would have.
    struct Peer {
        sqlite3* db = nullptr;
        explicit Peer(const fs::path& path) { sqlite3_open(path.c_str(), &db); }
        ~Peer() { sqlite3_close(db); }
        // Joins the values of all rows, each followed by a semicolon, with null spelled out: two
        // rows of key and number read as a;1;b;2; and an SQL error shows up just as missing text.
        std::string query(const char* sql) {
            std::string out;
            sqlite3_exec(
                db, sql,
                [](void* to, int n, char** values, char**) {
                    for (int i = 0; i < n; ++i)
                        *static_cast<std::string*>(to) += std::string(values[i] ? values[i] : "null") + ";";
                    // Anything but 0 would make SQLite stop after this row.
                    return 0;
                },
                &out, nullptr);
            return out;
        }
    };
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningWithTheirKinds) {
    {
        SqliteStore store(file);
        store.setBool("firstOpen", true);
        // Too large for 32 bits, so a narrower column or conversion would show.
        store.setInt("Label_Money", 9'000'000'000);
        store.setText("Table_Gunlevel", "1,0,4");
        store.setText("empty", "");
        store.setInt("gone", 1);
        store.commit();
        store.remove("gone");
        store.setInt("label_money", 5); // keys are case-sensitive
    }                                   // closing commits what is left
    SqliteStore store(file);
    EXPECT_EQ(store.getBool("firstOpen"), true);
    EXPECT_EQ(store.getInt("Label_Money"), 9'000'000'000);
    EXPECT_EQ(store.getInt("label_money"), 5);
    EXPECT_EQ(store.getText("Table_Gunlevel"), "1,0,4");
    EXPECT_EQ(store.getText("empty"), "");
    EXPECT_EQ(store.getInt("gone"), std::nullopt);
    EXPECT_EQ(store.getText("Label_Money"), std::nullopt); // asked as the wrong kind
    // Write-ahead logging is recorded in the database file, so a fresh connection sees it too.
    EXPECT_EQ(Peer(file).query("PRAGMA journal_mode"), "wal;");
}

TEST_F(SqliteStoreTest, WritesOfAFrameLandTogetherAtCommit) {
    SqliteStore store(file);
    Peer peer(file);
    store.setInt("Label_Money", 100);
    store.setText("Table_Gunlevel", "1,1");
    EXPECT_EQ(store.getInt("Label_Money"), 100); // the game reads its own writes at once
    // The count succeeds, so the table itself is already committed while the two rows are still
    // held back.
    EXPECT_EQ(peer.query("SELECT count(*) FROM entries"), "0;");
    store.commit();
    EXPECT_EQ(peer.query("SELECT key, value FROM entries ORDER BY key"),
              "Label_Money;100;Table_Gunlevel;1,1;");
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedKeptAndRetried) {
    SqliteStore store(file, 1);
    Peer peer(file);
    ASSERT_EQ(sqlite3_exec(peer.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
              SQLITE_OK); // holds the writer lock
    store.setInt("Label_Money", 50);
    store.setInt("Label_SpecialMoney", 3);
    {
        LogCapture log;
        // The peer holds the write lock, so both commits fail, but the error is to be logged for
        // the first one alone.
        store.commit();
        store.commit();
        EXPECT_TRUE(log.contains(file.string(), LogLevel::Error));
        EXPECT_EQ(log.lines().size(), 1u); // not once a frame
    }
    EXPECT_EQ(store.pendingWrites(), 2u);
    // Ends the peer's transaction and frees the lock, so the next commit can get through without
    // the values being set again.
    sqlite3_exec(peer.db, "COMMIT", nullptr, nullptr, nullptr);
    LogCapture log;
    store.commit();
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_TRUE(log.contains("written again"));
    // Keys sort by byte, so Label_Money comes before Label_SpecialMoney and 50 before 3.
    EXPECT_EQ(peer.query("SELECT value FROM entries ORDER BY key"), "50;3;");
}

TEST_F(SqliteStoreTest, ADamagedFileIsKeptAsideAndANewOneBegins) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string truncated;
    {
        SqliteStore store(file);
        // About 50 kB of values spread over many pages, so a third of the file keeps a valid
        // header but lacks pages it refers to. The garbage case fails at the header already.
        for (int i = 0; i < 500; ++i)
            store.setText("key" + std::to_string(i), std::string(100, 'x'));
    }
    { // fold the log into the main file, then cut it short
        Peer peer(file);
        peer.query("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::ifstream in(file, std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), {});
    truncated = whole.substr(0, whole.size() / 3);
    for (const Case& c :
         {Case{"garbage", "this is not a save file, just some text"}, Case{"truncated", truncated}}) {
        SCOPED_TRACE(c.name);
        // Starts clean, so the copy set aside for the first case cannot be mistaken for the
        // second's.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << c.bytes;
        LogCapture log;
        SqliteStore store(file);
        ASSERT_TRUE(store.damagedCopy());
        EXPECT_EQ(store.damagedCopy()->parent_path(), dir);
        EXPECT_TRUE(fs::exists(*store.damagedCopy()));
        std::ifstream kept(*store.damagedCopy(), std::ios::binary);
        // The copy must match byte for byte, so that nothing is lost for a later rescue.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.bytes);
        EXPECT_NE(store.notice().find(store.damagedCopy()->filename().string()), std::string::npos);
        EXPECT_TRUE(log.contains("could not be read", LogLevel::Error));
        // The replacement has to be a working store, not just an open one.
        store.setInt("Label_Money", 1);
        store.commit();
        EXPECT_EQ(store.pendingWrites(), 0u);
    }
    SqliteStore healthy(dir / "other.db");
    EXPECT_FALSE(healthy.damagedCopy());
    EXPECT_EQ(healthy.notice(), "");
}

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedAndAnUnusableFolderIsNamed) {
    {
        SqliteStore first(file);
        try {
            // Opened from the same process, so the guard has to tell stores apart and not just
            // programs.
            SqliteStore second(file);
            FAIL() << "second copy opened";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    SqliteStore again(file); // free once the first has closed

    std::ofstream(dir / "plain") << "a file where a folder should be";
    // The parent is a plain file, so the folder can be neither found nor created.
    fs::path impossible = dir / "plain" / "save.db";
    try {
        SqliteStore store(impossible);
        FAIL() << "opened";
    } catch (const SaveError& e) {
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
}

TEST(SqliteStorePath, EnvironmentChoosesTheFile) {
    struct Case {
        const char* save;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An explicit save path wins, then an absolute XDG folder, then the home folder.
    const Case cases[] = {
        {"/tmp/mine.db", "/x", "/h", "/tmp/mine.db"},
        {nullptr, "/x/data", "/h", "/x/data/duskline/save.db"},
        {nullptr, "relative", "/h", "/h/.local/share/duskline/save.db"}, // XDG paths must be absolute
        {nullptr, nullptr, "/h", "/h/.local/share/duskline/save.db"},
    };
    // Holds the three original values and puts them back at the end; the loop only changes them in
    // between.
    ScopedEnv save("DUSKLINE_SAVE", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
    for (const Case& c : cases) {
        save.set(c.save);
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(SqliteStore::defaultPath(), c.expected);
    }
}

} // namespace
} // namespace dl
