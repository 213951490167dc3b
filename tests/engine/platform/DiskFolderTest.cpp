/*
 * Exercises DiskFolder on a real file system, from plain reads and writes to failures the system
 * itself raises. The folder's root lies one level below the temporary folder, which leaves room
 * for a file outside the root that names with ".." could reach. A missing file reads as nullopt,
 * while one that exists but can't be read throws.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Error.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/TemporaryFolder.h"

namespace Quillmere {
namespace {

using namespace testing;

struct DiskFolderTest : Test {
    TemporaryFolder temporary;
    std::filesystem::path root = temporary.Path() / "root/";
    DiskFolder folder{root};
};

TEST_F(DiskFolderTest, WritesReplacesListsAndRemoves) {
    // Zero bytes, so content cut at a terminator would show.
    const std::string large(200'000, '\0');
    folder.Write("saves/main", "old");
    folder.Write("saves/next", "something longer");
    folder.Write("saves/next", "new");
    folder.Append("saves/next", large);
    folder.Sync("saves/next");
    folder.Rename("saves/next", "saves/main");
    folder.Write("saves/deep/empty", "");
    folder.Write("other", "x");

    EXPECT_EQ(folder.Read("saves/main"), "new" + large);
    EXPECT_EQ(folder.SizeOf("saves/deep/empty"), 0u);
    // Names come back sorted, relative to the root rather than to the listed folder, and include
    // files in deeper folders.
    EXPECT_THAT(folder.List("saves"), ElementsAre("saves/deep/empty", "saves/main"));
    EXPECT_THAT(folder.List(""), ElementsAre("other", "saves/deep/empty", "saves/main"));
    EXPECT_THAT(folder.List("absent"), IsEmpty());

    folder.Remove("other");
    // Removing a file that is already gone is no error.
    folder.Remove("other");
    EXPECT_EQ(folder.Read("other"), std::nullopt);
}

TEST_F(DiskFolderTest, AnUnreadableFileIsNotTakenForAMissingOne) {
    folder.Write("taken/file", "");
    // A link to itself, which the system gives up on resolving. It exists, as the directory
    // "taken" does, so neither may read as nullopt.
    std::filesystem::create_symlink("loop", root / "loop");
    for (const char* name : {"taken", "loop"}) {
        EXPECT_THAT([&] { folder.Read(name); }, ThrowsMessage<Error>(HasSubstr(folder.PathOf(name))));
        EXPECT_THROW(folder.Write(name, "x"), Error);
    }
    EXPECT_THROW(folder.SizeOf("loop"), Error);
    EXPECT_THROW(folder.Sync("absent"), Error);
    EXPECT_THROW(folder.Rename("absent", "other"), Error);
}

TEST_F(DiskFolderTest, AWriteThatOnlyPartlyFitsThrows) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{4, before.rlim_max};
    // Growing a file past the limit raises SIGXFSZ, which would end the process by default.
    // Ignored, it lets the write fail with an error after four bytes have fitted.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(folder.Write("save", "more than four bytes"), Error);
    // Limit and handler belong to the whole process, so later tests need both back.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
}

TEST_F(DiskFolderTest, NamesCannotLeadOutside) {
    DiskFolder outside(temporary.Path());
    outside.Write("secret", "kept");
    folder.Write("sub/file", "x");
    // The last name is an absolute path, which would replace the root if simply joined to it.
    for (const std::string& name :
         {std::string("../secret"), std::string("sub/../../secret"), outside.PathOf("secret")}) {
        EXPECT_EQ(folder.Read(name), std::nullopt) << name;
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_THROW(folder.Write(name, "x"), Error);
        EXPECT_THROW(folder.Rename("sub/file", name), Error);
        EXPECT_THROW(folder.Remove(name), Error);
    }
    EXPECT_THAT(folder.List(".."), IsEmpty());
    EXPECT_EQ(outside.Read("secret"), "kept");
}

}  // namespace
}  // namespace Quillmere
