#include "ads/crosspromo/testing/CrossPromoServiceFixture.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "ads/crosspromo/data/AppSchemesData.h"
#include "ads/crosspromo/views/CreativeViewTemplates.h"
#include "data/providers/DM.h"
#include "engine/net/UrlEscape.h"
#include "engine/resources/Resources.h"

namespace Orvanta::CrossPromo::Testing {

std::string EncryptLikeOpenssl(std::string_view plainText, std::string_view passphrase) {
    unsigned char salt[8];
    unsigned char key[32];
    unsigned char iv[16];
    if (RAND_bytes(salt, sizeof salt) != 1 ||
        EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt,
                       reinterpret_cast<const unsigned char*>(passphrase.data()),
                       static_cast<int>(passphrase.size()), 1, key, iv) != 32)
        throw std::runtime_error("key derivation failed");
    std::vector<unsigned char> out(16 + plainText.size() + 16);
    std::copy_n("Salted__", 8, out.begin());
    std::copy_n(salt, 8, out.begin() + 8);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(context, out.data() + 16, &written,
                      reinterpret_cast<const unsigned char*>(plainText.data()),
                      static_cast<int>(plainText.size()));
    EVP_EncryptFinal_ex(context, out.data() + 16 + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(16 + static_cast<std::size_t>(written + last));
    std::string base64(4 * ((out.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out.data(),
                                       static_cast<int>(out.size()));
    base64.resize(static_cast<std::size_t>(length));
    return base64;
}

std::map<std::string, std::string> FormFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            fields[engine::net::UnescapeUrl(pair.substr(0, equals))] =
                engine::net::UnescapeUrl(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

CrossPromoServiceFixture::CrossPromoServiceFixture() {
    std::ofstream(resources.Path() / "CrossPromoUrlSchemes.asset") << R"({"$type": "CrossPromoUrlSchemes",
        "android": [{"bundle": "com.orvanta.wordsea", "urlScheme": "wordsea", "key": "ws-1"},
                    {"bundle": "com.orvanta.quintavo", "urlScheme": "quintavo", "key": "app-7"}],
        "currentAndroid": {"bundle": "com.orvanta.quintavo", "urlScheme": "quintavo", "key": "app-7"}})";
    engine::Resources::SetRoot(resources.Path().string());
    CrossPromoUrlSchemes::RegisterAssetType();
    RegisterCreativeViewTemplates();
    Core::DataManager::DM::Initialize();
    auto& settings = CrossPromoSettings::Current();
    settings.ApiRoot = api.Url("/api/v1");
    settings.PassPhrase = kPassPhrase;
    settings.ContentServers = {firstContent.Url("/"), secondContent.Url("/")};
}

void CrossPromoServiceFixture::ServeEncrypted(const std::string& path, std::string_view json) {
    api.SetReply(Api(path), engine::net::testing::TestReply().Body(EncryptLikeOpenssl(json, kPassPhrase)));
}

}  // namespace Orvanta::CrossPromo::Testing
