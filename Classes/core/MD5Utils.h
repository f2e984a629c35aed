#pragma once

#include <md5.h>

#include <array>
#include <cstdint>
#include <string>

/// An MD5 digest (RFC 1321). Good for telling files apart, not for keeping secrets.
class MD5Utils {
public:
    using md5_context = MD5_CTX;

    MD5Utils() = default;
    /// From four 32-bit words, each least significant byte first.
    explicit MD5Utils(const unsigned long words[4]);
    /// From 32 lower-case hexadecimal digits; a shorter text gives the zero digest.
    explicit MD5Utils(const char* hex);

    static std::string getMD5(const std::string& text, bool upperCase = false);

    void generateMD5(const unsigned char* data, int length);
    std::string toString() const;
    /// The exclusive or of the two digests.
    MD5Utils operator+(const MD5Utils& other) const;
    bool operator==(const MD5Utils& other) const = default;

    /// The steps of a digest, for data that comes in pieces.
    static void md5_starts(md5_context* context) { MD5Init(context); }
    static void md5_update(md5_context* context, const uint8_t* data, size_t length) {
        MD5Update(context, data, length);
    }
    static void md5_process(md5_context* context, const uint8_t block[64]) { MD5Transform(context->state, block); }
    static void md5_finish(md5_context* context, uint8_t out[16]) { MD5Final(out, context); }

    /// Reads lower-case hexadecimal digits, after an optional "0X", up to the first other character.
    static int _httoi(const char* hex);

private:
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest = {};
};
