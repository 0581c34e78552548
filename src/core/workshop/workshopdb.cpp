#include "workshop/workshopdb.h"

#include <openssl/evp.h>

#include <cstdio>
#include <ctime>

#include "platform/directories.h"

std::string defaultWorkshopDbPath() {
    return dataHome() + "/orbina-q385/workshop.db";
}

int64_t workshopNow() {
    return static_cast<int64_t>(std::time(nullptr));
}

std::string workshopTimeText(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0)
        offset = -offset;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", sign, offset / 3600, (offset % 3600) / 60);
    return std::string(text) + zone;
}

std::string workshopSha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

bool isValidVin(const std::string& vin) {
    if (vin.size() != 17)
        return false;
    for (char c : vin) {
        bool digit = c >= '0' && c <= '9';
        bool letter = c >= 'A' && c <= 'Z' && c != 'I' && c != 'O' && c != 'Q';
        if (!digit && !letter)
            return false;
    }
    return true;
}
