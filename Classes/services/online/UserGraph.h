#pragma once

#include <string>

class Sprite;

/// The size of a profile picture.
struct HeadSize {
    int height = 0;
    int width = 0;
};

/// A profile of the social network. Its texts and pictures are cached in files; without an id it touches none.
class UserGraph {
public:
    /// Sent when the download of a picture has ended, well or not. Its user data is the head file name, a
    /// `std::string`.
    static constexpr const char* kHeadEvent = "_UGEDD";

    virtual ~UserGraph() = default;

    /// Takes what is cached of this profile. An id that could lead out of the cache's folder counts as none.
    virtual void reloadByID(const std::string& newId);
    void clear();
    void save() const;
    void setNameAndSave(const std::string& newName, const std::string& newFirstName);
    void setEmailAndSave(const std::string& newEmail);

    const std::string& getID() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getFirstName() const { return firstName; }
    const std::string& getEmail() const { return email; }
    bool isAvailable() const { return !id.empty(); }
    bool isNameAvailable() const { return !name.empty(); }
    bool isEmailAvailable() const { return !email.empty(); }

    static std::string getHeadFileName(const std::string& id, HeadSize size);
    /// False when the name holds no size.
    static bool parseHeadFileName(const std::string& fileName, std::string& id, HeadSize& size);
    std::string getHeadPath(HeadSize size) const;
    std::string getHeadDownloadPath(HeadSize size) const;
    bool isHeadAvailable(HeadSize size) const;
    void deleteHead(HeadSize size) const;
    /// False when the picture is there or on its way already.
    bool downloadHead(HeadSize size) const;
    /// Null until the picture has been downloaded.
    Sprite* createHeadSprite(HeadSize size) const;
    static void clearHeadsTextureCache();

    /// The cache's folder, which this makes if need be.
    static std::string graphPath();

private:
    std::string id;
    std::string name;
    std::string firstName;
    std::string email;
};
