/*
 * Encodes small pictures as PNG, JPEG and packed PVR and checks what Image::decode() makes of the
 * bytes. Whole files must come out upright and with premultiplied alpha. Shortened or mislabelled
 * ones must give no image, and altered ones must at least not crash. The PNG and JPEG bytes pass
 * through files in the temporary folder, which the next call overwrites.
 */
#include <SDL_image.h>

#include "TestPictures.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "support/PixelTest.h"

namespace {

class ImageTest : public EngineTest {
protected:
    std::string pngOf(const Image& image) {
        EXPECT_TRUE(image.savePng(tempDir() + "picture.png"));
        return FileUtils::getInstance()->getStringFromFile(tempDir() + "picture.png");
    }

    // Takes its own copy because SDL wants a writable pointer. The surface borrows these pixels
    // instead of copying them, so it has to be freed before the image goes.
    std::string jpegOf(Image image) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.getRow(0), image.getWidth(), image.getHeight(),
                                                                  32, image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SaveJPG(surface, (tempDir() + "picture.jpg").c_str(), 100);
        SDL_FreeSurface(surface);
        return FileUtils::getInstance()->getStringFromFile(tempDir() + "picture.jpg");
    }

    std::vector<std::string> inEveryFormat(const Image& image) {
        return {pngOf(image), jpegOf(image), pictures::packedPvr(image)};
    }
};

TEST_F(ImageTest, EveryFormatDecodesUpright) {
    for (const std::string& bytes : inEveryFormat(pictures::quarters(64, 32))) {
        SCOPED_TRACE(bytes.substr(0, 4));
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getWidth(), 64);
        // A picture decoded upside down would be blue here and green at the second point.
        EXPECT_THAT(image->getPixel(8, 8).rgb(), IsColor(Colors::kRed));
        EXPECT_THAT(image->getPixel(56, 24).rgb(), IsColor(Colors::kYellow));
        EXPECT_TRUE(image->isOpaque());
    }
}

TEST_F(ImageTest, PixelsArePremultipliedExactlyOnce) {
    const Color4B halfRed(128, 0, 0, 128);
    // The PNG holds straight alpha, so red is stored as 255 and comes back as 128. Premultiplying
    // twice would leave 64.
    EXPECT_EQ(Image::decode(pngOf(Image(2, 2, halfRed)))->getPixel(0, 0), halfRed);
    EXPECT_EQ(Image::decode(pictures::packedPvr(Image(2, 2, halfRed)))->getPixel(0, 0), halfRed);
    // With the flag off the PVR holds straight colours, and decoding has to multiply them.
    EXPECT_EQ(Image::decode(pictures::packedPvr(Image(2, 2, {255, 0, 0, 128}), false))->getPixel(0, 0), halfRed);
}

TEST_F(ImageTest, PremultiplyingKeepsSolidPixelsAndBlackensClearOnes) {
    // Products are rounded, not cut off: at alpha 1, 200 / 255 = 0.78 becomes 1 while 100 / 255 =
    // 0.39 becomes 0.
    const std::pair<Color4B, Color4B> cases[] = {
        {{200, 100, 50, 255}, {200, 100, 50, 255}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
        {{200, 100, 50, 1}, {1, 0, 0, 1}},
        {{255, 255, 255, 254}, {254, 254, 254, 254}},
    };
    for (const auto& [straight, premultiplied] : cases) {
        Image image(1, 1, straight);
        image.premultiply();
        EXPECT_EQ(image.getPixel(0, 0), premultiplied);
    }
}

TEST_F(ImageTest, ACutFileIsRefusedAndAGarbledOneNeverCrashes) {
    for (const std::string& bytes : inEveryFormat(pictures::quarters(16, 16))) {
        SCOPED_TRACE(bytes.substr(0, 4));
        // A PNG is whole without the checksum of its end mark.
        for (size_t length = 0; length + 4 < bytes.size(); ++length) {
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length;
        }
        for (size_t at = 0; at < bytes.size(); at += 7) {
            std::string garbled = bytes;
            garbled[at] ^= 0x15;
            // The result is ignored, since a picture may still decode with one byte changed.
            Image::decode(garbled);
        }
    }
}

TEST_F(ImageTest, APvrWithFewerPixelsThanItClaimsIsRefused) {
    const std::string whole = pictures::packedPvr(Image(4, 4));
    std::string pvr = *codecs::inflate(whole.substr(16));
    // Byte 24 is the low byte of the height, after 4 of magic, 4 of flags, 8 of format and two
    // empty fields. Five rows of 4 pixels need 80 bytes, but 64 follow; the unpacked length in the
    // kept 16-byte header still matches.
    pvr[24] = 5;
    EXPECT_FALSE(Image::decode(whole.substr(0, 16) + codecs::deflate(pvr)));
}

TEST_F(ImageTest, APictureIsReadOnlyAsTheFormatThatItsFirstBytesName) {
    // Left to guess, SDL_image reads these as what they hold, which is a drawing.
    const std::string drawing = R"(<svg width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";
    // The end marks sit in an XML comment, so a check of the marks alone would accept these texts.
    const std::pair<const char*, std::string> cases[] = {
        {"a JPEG's start, scan and end marks", "\xff\xd8" + drawing + "<!-- \xff\xda \xff\xd9 -->"},
        {"a PNG's start and end mark", "\x89PNG" + drawing + "<!-- IEND -->"},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(Image::decode(bytes)) << name;
}

TEST_F(ImageTest, SavingIntoAMissingFolderFails) {
    EXPECT_FALSE(Image(2, 2).savePng(tempDir() + "nowhere/picture.png"));
    takeErrors();
}

}  // namespace
