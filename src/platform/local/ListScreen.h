#pragma once

#include "platform/display/Container.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class BitmapFont;
class KeyPress;
class Quad;
class Runtime;
enum class HAlign;

/// A plain list in pages of two columns, which covers the application and takes all its input. It
/// removes itself at its close button or the Back key.
class ListScreen final : public Container {
public:
    static constexpr std::size_t ROWS_PER_COLUMN = 5;

    struct Row {
        std::string title;
        std::string detail{};
        /// Stands at the right end of the title's line.
        std::string value{};
        /// From 0 to 1, shown as a bar.
        std::optional<double> progress{};
        bool highlighted = false;
    };

    struct Column {
        std::string heading;
        std::vector<Row> rows{};
    };

    ListScreen(Runtime& runtime, std::string title, std::vector<Column> columns);

private:
    std::size_t pageCount() const;
    void showPage(std::size_t page);
    void addColumn(const Column& column, double left);
    void addRow(const Row& row, const Rect& area);
    void addPager();
    void addButton(Container& parent, const Rect& area, std::string label, Callback onTap);
    void addText(Container& parent, const Rect& area, std::string text, double size, Rgb color,
                 HAlign align) const;
    void fitToStage();
    void onKeyDown(const KeyPress& press);
    void close();

    Runtime& runtime_;
    const std::shared_ptr<const BitmapFont> font_;
    const std::vector<Column> columns_;
    std::shared_ptr<Quad> veil_;
    std::shared_ptr<Container> panel_;
    std::shared_ptr<Container> sheet_;
    std::size_t page_ = 0;
};

} // namespace qv
