/*
 * Writes picture files that break one bound each and checks that Pictures refuses them with a line
 * on the error stream. Sizes are tested both as the system reports them and as they turn out while
 * reading. For the second case the program's own fstat stands in front of the C library's and
 * understates the file chosen in grown_file, while PaddedPicture supplies a valid PNG of the
 * length wanted.
 */
#include "desktop/pictures.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <atomic>
#include <fstream>

#include "desktop/terminal.h"
#include "host/files.h"
#include "host/per_run.h"
#include "support/session.h"

// The file whose size the system understates, as if it had grown since it was opened.
std::atomic<ino_t> grown_file = 0;

// Defined in the program itself, this takes the place of the C library's fstat for calls resolved
// at load time. RTLD_NEXT finds the real one, which does the work; just the size of the chosen
// inode is altered, and 0 chooses no file.
extern "C" int fstat(int descriptor, struct stat* status) noexcept {
  static auto* const real =
      reinterpret_cast<int (*)(int, struct stat*)>(::dlsym(RTLD_NEXT, "fstat"));
  const int result = real(descriptor, status);
  if (result == 0 && status->st_ino == grown_file) status->st_size = 1;
  return result;
}

namespace desktop {
namespace {

// A picture of one pixel, after whose header come chunks that a reader passes over, as many bytes
// as `padding` at least.
std::string PaddedPicture(std::size_t padding) {
  // The first write has no buffer and only reports the size needed; the second fills a string of
  // that size.
  png_image image{.version = PNG_IMAGE_VERSION, .width = 1, .height = 1, .format = PNG_FORMAT_GRAY};
  const png_byte pixel = 0;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, &pixel, 0, nullptr);
  std::string bytes(size, 0);
  png_image_write_to_memory(&image, bytes.data(), &size, 0, &pixel, 0, nullptr);

  constexpr std::size_t kAfterHeader = 33;  // The signature and the header chunk.
  constexpr std::uint32_t kChunkBytes = 4'000'000;
  // PNG stores its numbers with the highest byte first: 4,000,000 is 0x003d0900 and becomes 00 3d
  // 09 00.
  const auto big_endian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  // The lower-case first letter marks the chunk as one that a reader may skip when it does not
  // know it. The checksum covers the name and the data but not the length, so the length is added
  // after it is taken.
  std::string chunk = "prVt" + std::string(kChunkBytes, 0);
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
  chunk = big_endian(kChunkBytes) + chunk + big_endian(crc);
  // Whole chunks of 4,000,012 bytes are added until the padding is reached, so a padding of 1
  // still gives one chunk.
  std::string chunks;
  while (chunks.size() < padding) chunks += chunk;
  return bytes.insert(kAfterHeader, chunks);
}

TEST(Pictures, APictureFileThatIsNoPlainFileOrTooLargeIsToldAndNotShown) {
  const TempDir assets;
  const std::filesystem::path huge = assets.path() / "Art/大.png";
  const std::filesystem::path pipe = assets.path() / "Art/管.png";
  const std::filesystem::path wide = assets.path() / "Art/宽.png";
  std::filesystem::create_directories(huge.parent_path());
  std::ofstream(huge) << "\x89PNG";
  std::filesystem::resize_file(huge, host::files::kPicture.most_bytes + 1);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // With no writer, an open would wait.
  // One pixel wider than the 8192 allowed, while the file itself stays small.
  png_image image{
      .version = PNG_IMAGE_VERSION, .width = 8193, .height = 1, .format = PNG_FORMAT_GRAY};
  const std::vector<png_byte> row(image.width);
  ASSERT_TRUE(png_image_write_to_file(&image, wide.c_str(), 0, row.data(), 0, nullptr));

  const host::RunStorage run;
  const LogPrinter printer(/*verbose=*/false);
  testing::internal::CaptureStderr();
  Pictures pictures(assets.path());
  EXPECT_FALSE(pictures.Get("Art/大"));
  EXPECT_FALSE(pictures.Get("Art/管"));
  EXPECT_FALSE(pictures.Get("Art/宽"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "fenghuo: " + huge.string() +
                ": larger than the 32 MB a picture may hold; not shown\n" + "fenghuo: " +
                pipe.string() + ": not a regular file; not shown\n" + "fenghuo: " + wide.string() +
                ": wider or taller than the 8192 pixels a picture may be; not shown\n");
}

TEST(Pictures, APictureThatGrowsPastItsBoundWhileReadIsToldAndNotShown) {
  const TempDir assets;
  const std::filesystem::path grown = assets.path() / "Art/长.png";
  const std::filesystem::path small = assets.path() / "Art/小.png";
  std::filesystem::create_directories(grown.parent_path());
  std::ofstream(grown, std::ios::binary) << PaddedPicture(host::files::kPicture.most_bytes);
  // The control: it holds the same kind of chunk, so if it loads, the padding is not what gets the
  // other one refused.
  std::ofstream(small, std::ios::binary) << PaddedPicture(1);
  struct stat status {};
  ASSERT_EQ(::stat(grown.c_str(), &status), 0);
  // From here fstat gives this file's size as 1, so a check before reading lets it pass and the
  // bound must hold during the read.
  grown_file = status.st_ino;

  const host::RunStorage run;
  const LogPrinter printer(/*verbose=*/false);
  testing::internal::CaptureStderr();
  Pictures pictures(assets.path());
  EXPECT_TRUE(pictures.Get("Art/小"));
  EXPECT_FALSE(pictures.Get("Art/长"));
  // Reset before the checks, so that later tests see true sizes.
  grown_file = 0;
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::MatchesRegex("fenghuo: " + grown.string() +
                            ": grew while it was read to at least [0-9]+ bytes, past the 32 "
                            "MB a picture may hold; not shown\n"));
}

}  // namespace
}  // namespace desktop
