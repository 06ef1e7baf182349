/*
 * Checks that saved values survive restarts, kills, damage, full disks and folders that cannot be
 * written. The fixture opens the store in a temporary folder and collects the log, and Restart
 * opens it again as a new run of the game would. Changes reach the disk in two steps, a Flush that
 * asks for it and the EndFrame that does it, and most tests rest on that order. Some look past the
 * store at its files, for which they usually close it first.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drive/temporary_folder.h"
#include "engine/core/log.h"
#include "engine/store/files.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        Log::SetListener([this](Log::Level, std::string_view line) { log.append(line).append("\n"); });
        Store::Open(folder);
    }
    // Runs before the members are destroyed: the listener writes into the log and the store has
    // its files in the temporary folder, so both must be let go here.
    ~StoreTest() override {
        Store::Close();
        Log::SetListener(nullptr);
    }

    void Restart() { Store::Open(folder); }

    // Closes the store first, because it must not be at work on the file while a second connection
    // changes it, and leaves it open again with the edit loaded.
    void EditDatabase(const char* sql) {
        Store::Close();
        sqlite3* connection = nullptr;
        sqlite3_open(database.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        Restart();
    }

    /// Changes whenever the store writes.
    std::string DiskBytes() const { return *ReadFile(database) + ReadFile(folder / "save.db-wal").value_or(""); }

    drive::TemporaryFolder scratch;
    const fs::path folder = scratch.Path() / "data", database = folder / "save.db";
    std::string log;
};

TEST_F(StoreTest, KeepsValuesAndTheirKindsAcrossRuns) {
    // The length is given because the text contains a zero byte at which a plain literal would
    // end. It also holds a quote and a byte that is not valid UTF-8.
    const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
    Store::SetInt("int", -7);
    Store::SetFloat("float", 500);
    Store::SetString("digits", "12");
    Store::SetString(awkward, awkward);
    Store::SetInt("gone", 1);
    Restart();
    // Deleted in a later run than it was written, so the deletion itself has to reach the disk.
    Store::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("float"), 500);
    EXPECT_EQ(Store::GetString("digits"), "12");
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_FALSE(Store::HasKey("gone"));
    // A value of another kind is not converted: asking for an int yields the default.
    EXPECT_EQ(Store::GetInt("digits", 3), 3);
    EXPECT_EQ(Store::GetInt("float", 3), 3);

    // This is 2 to the power of 32, too large for an int. Cut down to 32 bits it would read as 0,
    // so the default of 3 shows that it was refused.
    EditDatabase("UPDATE settings SET value = 4294967296 WHERE key = 'int'");
    EXPECT_EQ(Store::GetInt("int", 3), 3);
    Store::DeleteAll();
    Restart();
    EXPECT_EQ(Store::Dump(), "{}");
}

TEST_F(StoreTest, WritesOnlyAtTheEndOfAFrameThatFlushedAChange) {
    const auto writeFrame = [] {
        Store::SetInt("gems", 5);
        Store::SetSecret("items", "five");
    };
    const std::string empty = DiskBytes();
    writeFrame();
    // The end of a frame without a flush writes nothing, and neither does the flush by itself.
    Store::EndFrame();
    Store::Flush();
    EXPECT_TRUE(DiskBytes() == empty);
    Store::EndFrame();
    const std::string written = DiskBytes();
    EXPECT_FALSE(written == empty);

    // The same values again are no change, so even a flushed frame leaves the files as they were.
    writeFrame();
    Store::Flush();
    Store::EndFrame();
    EXPECT_TRUE(DiskBytes() == written);
}

TEST_F(StoreTest, SealsSecretsUnderTheInstallationsOwnKey) {
    Store::SetSecret("items", "plenty of gems");
    // Secrets are not covered by this; it clears the settings only.
    Store::DeleteAll();
    Restart();
    EXPECT_EQ(Store::GetSecret("items"), "plenty of gems");
    EXPECT_EQ(DiskBytes().find("plenty"), std::string::npos);
    EXPECT_EQ(fs::status(folder / "save.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // One byte short, the sealed value can no longer be opened. It still counts as present, but
    // reading it gives nothing instead of altered text.
    EditDatabase("UPDATE secrets SET value = substr(value, 1, length(value) - 1)");
    EXPECT_TRUE(Store::HasSecret("items"));
    EXPECT_EQ(Store::GetSecret("items"), std::nullopt);

    // Absent and not unreadable, so that a save moved without its key falls back on the plain copy.
    Store::SetSecret("items", "more");
    fs::remove(folder / "save.key");
    Restart();
    EXPECT_FALSE(Store::HasSecret("items"));
}

// Runs in the forked child until it is killed. A frame writes the same number n as goods, as -n in
// gems, in a secret and at the end of a receipt, so any mixture of two frames shows. The count
// goes on from what the last round left.
[[noreturn]] void BuyForEver(const fs::path& folder, int acknowledgements) {
    Store::Open(folder);
    while (true) {
        const int bought = Store::GetInt("goods") + 1;
        Store::SetInt("gems", -bought);
        // A flush in the middle of the frame must not split it; everything is committed together
        // at its end.
        Store::Flush();
        Store::SetString("receipt", std::string(9000, 'x') + std::to_string(bought));
        Store::SetSecret("items", std::to_string(bought));
        Store::SetInt("goods", bought);
        Store::EndFrame();
        // Told only after the frame has ended, so a number in the pipe stands for a purchase that
        // must be found again.
        if (write(acknowledgements, &bought, sizeof bought) < 0) _exit(1);
    }
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesWholeFramesOnly) {
    // An open SQLite connection must not be carried across a fork, so the store is closed before
    // each one.
    Store::Close();
    fs::remove_all(folder);
    int acknowledged = 0;
    for (int round = 0; round < 60; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) BuyForEver(folder, ends[1]);
        // With the parent's copy of the writing end closed, reading comes to an end once the child
        // is dead; otherwise it would wait for ever.
        close(ends[1]);
        // Half of the kills fall while the save is being made or opened, and half among the commits.
        if (round >= 30) {
            EXPECT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        }
        // Spreads the kills from 0 to 29 * 400 = 11600 microseconds, once for each half of the
        // rounds.
        usleep(round % 30 * 400);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) continue;
        close(ends[0]);

        Restart();
        const int goods = Store::GetInt("goods");
        // The kill may fall between the commit and its acknowledgement, so the save may be ahead
        // of the pipe but never behind it.
        ASSERT_GE(goods, acknowledged);
        ASSERT_EQ(Store::GetInt("gems"), -goods);
        ASSERT_EQ(Store::GetSecret("items").value_or("0"), std::to_string(goods));
        // The "x" before the number makes the whole of it count: a receipt for 12 does not pass
        // for 2.
        ASSERT_TRUE(goods == 0 || Store::GetString("receipt").ends_with("x" + std::to_string(goods)));
        Store::Close();
    }
    EXPECT_THAT(log, testing::Not(HasSubstr("damaged")));
}

TEST_F(StoreTest, SetsADamagedDatabaseAsideAndRestoresTheLastGoodStart) {
    Store::SetInt("level", 7);
    // Makes the file large enough for the cuts below to fall inside it; the restart then gives the
    // store a healthy start to restore from.
    Store::SetString("padding", std::string(20000, 'x'));
    Restart();
    Store::Close();
    const std::string good = *ReadFile(database);
    const std::string damages[] = {good.substr(0, good.size() / 2),
                                   good.substr(0, 8192),
                                   good.substr(0, 50),
                                   "",
                                   std::string(5000, '?'),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '?')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        log.clear();
        ReplaceFile(database, damaged);
        Restart();
        EXPECT_EQ(Store::GetInt("level"), 7);
        // The damaged bytes are kept unchanged under a running number, 1 to 6 in this loop.
        EXPECT_TRUE(ReadFile(folder / ("save.db.damaged" + std::to_string(number))) == damaged);
        EXPECT_THAT(log, HasSubstr("has been set aside"));
        Store::Close();
    }

    ReplaceFile(database, "garbage");
    ReplaceFile(folder / "save.db.good", "more garbage");
    Restart();
    EXPECT_FALSE(Store::HasKey("level"));
    // The database went aside as number 7 and the spoilt good copy as number 8, which leaves
    // nothing to restore.
    EXPECT_EQ(ReadFile(folder / "save.db.damaged8"), "more garbage");
    EXPECT_THAT(log, HasSubstr("starts afresh"));
}

TEST_F(StoreTest, RetriesAFailedCommit) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{0, usual.rlim_max};
    // Writing past the size limit raises this signal, which would end the process by default.
    // Ignored, it lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Store::SetString("crown", "hard-won");
    Store::Flush();
    for (int frame = 0; frame < 200; ++frame) Store::EndFrame();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(log, HasSubstr("could not be written"));
    EXPECT_EQ(DiskBytes().find("hard-won"), std::string::npos);

    // No second flush is made: the store has to remember the failed commit and try again by itself
    // within these frames.
    for (int frame = 0; frame < 60; ++frame) Store::EndFrame();
    EXPECT_NE(DiskBytes().find("hard-won"), std::string::npos);
}

TEST_F(StoreTest, RefusesASecondCopyOfTheGame) {
    Store::Close();
    // Takes the lock that a running copy would hold. The fixture's own store had to be closed
    // first, or the lock would already be taken.
    std::optional<FileHandle> firstCopy(std::in_place, folder / "save.lock", 0);
    ASSERT_TRUE(firstCopy->TryLock());
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<StoreError>(HasSubstr("Another copy of the game")));
    firstCopy.reset();
    Restart();
    EXPECT_FALSE(FileHandle(folder / "save.lock", 0).TryLock());
}

TEST_F(StoreTest, RefusesAFolderThatItCannotWriteAndLeavesItAlone) {
    Store::SetInt("level", 7);
    Store::Close();
    const std::string before = DiskBytes();
    const auto isRefused = ThrowsMessage<StoreError>(HasSubstr("cannot keep its saves in"));
    EXPECT_THAT([this] { Store::Open(database / "below a file"); }, isRefused);

    const auto openAsNobody = [&] {
        constexpr uid_t NOBODY = 65534;
        // Root may write despite the permissions, so the check gives up root first. That cannot be
        // undone, which is why it runs in the child process of EXPECT_EXIT; code 2 means the
        // switch failed, 1 that the store was not refused.
        if (geteuid() == 0 && setuid(NOBODY) != 0) _exit(2);
        _exit(testing::Value([this] { Restart(); }, isRefused) ? 0 : 1);
    };
    // The outer folder must stay open to other users, or the refusal would come from not reaching
    // the inner one.
    fs::permissions(scratch.Path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    EXPECT_EXIT(openAsNobody(), testing::ExitedWithCode(0), "");
    fs::permissions(folder, fs::perms(0755));
    EXPECT_TRUE(DiskBytes() == before);
}

}  // namespace
