#pragma once
// One centred row of mixed pieces (plain text, bitmap-font text, pictures) standing on y = 0 over a
// three-piece backdrop that stretches when the row is wider than its middle piece.
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace dl {

class Engine;
class ImageView;

class FontCollection final : public Node {
public:
    enum class Kind { Label, LabelBMFont, Image };
    struct Piece {
        Kind kind = Kind::Label;
        std::string file; // the bitmap font or the picture
        float size = 22;  // the text size of a label, the scale of a bitmap-font text
        std::string text;
    };

    static std::shared_ptr<FontCollection> Create(Engine& engine);
    explicit FontCollection(Engine& engine);

    /// Replaces the row.
    void setString(const std::vector<Piece>& pieces);
    /// Calls `fn` with every piece, then the middle, left and right backdrop pieces.
    void runActionChild(const std::function<void(Node&)>& fn);
    /// Takes the row, its backdrop and itself off their parents.
    void Destroy();
    float rowWidth() const { return width_; }
    float rowHeight() const { return height_; }
    const std::vector<std::shared_ptr<Node>>& pieces() const { return list_; }
    ImageView& middle() const { return *zhon_; }

private:
    std::shared_ptr<Node> getObtainObj(const Piece& piece);
    void setdikuang();

    Engine& engine_;
    float width_ = 0, height_ = 0;
    std::vector<std::shared_ptr<Node>> list_;
    std::shared_ptr<ImageView> zhuo_, zhon_, you_;
};

} // namespace dl
