#include "desktop/pictures.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>

#include <fstream>

#include "desktop/terminal.h"
#include "host/files.h"
#include "host/per_run.h"
#include "support/session.h"

namespace desktop {
namespace {

TEST(Pictures, APictureFileThatIsNoPlainFileOrTooLargeIsToldAndNotShown) {
  const TempDir assets;
  const std::filesystem::path huge = assets.path() / "Art/大.png";
  const std::filesystem::path pipe = assets.path() / "Art/管.png";
  const std::filesystem::path wide = assets.path() / "Art/宽.png";
  std::filesystem::create_directories(huge.parent_path());
  std::ofstream(huge) << "\x89PNG";
  std::filesystem::resize_file(huge, host::files::kPicture.most_bytes + 1);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // With no writer, an open would wait.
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

}  // namespace
}  // namespace desktop
