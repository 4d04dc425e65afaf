/*
 * Edits one QSO in a window. The constructor turns the record into one text per field, run() lets
 * the form change these texts, and result() builds a new record from them. Leaving a field runs
 * its check, which rewrites the text or empties it if it is unusable, and result() refuses empty
 * texts. The checks hold references to the dialog's own strings, so the dialog must not be moved
 * or copied once run() has added the fields.
 */
#include "logger/qso_dialog.h"

#include "core/locator.h"
#include "core/text.h"
#include "logger/call_items.h"
#include "logger/items.h"
#include "services/boxes.h"
#include "services/form.h"

namespace logger {

using namespace services;

namespace {

std::string time_text(time_of_day time)
{
    return core::format("%02u:%02u", time.hour, time.min);
}

class qso_dialog {
public:
    qso_dialog(const core::qso& contact, mode qso_mode)
        : contact_(contact), qso_mode_(qso_mode), time_(time_text({contact.hour, contact.min})),
          call_(contact.call), sent_(core::trim_left(contact.rst_TX)),
          received_(core::trim_left(contact.rst_RX)), locator_(contact.locator)
    {
    }

    /// True for OK.
    bool run()
    {
        const auto window = make_win({10, 5, 70, 14}, menucol);
        dprint(34, 6, menucol, "  Edit QSO  ");
        dprintf(25, 10, menucol, "%03u", contact_.nr);

        add_field("Time:", {18, 8, 5}, time_, [this] {
            const auto time = parse_time(time_);
            return time ? time_text(*time) : "";
        });
        add_field("Call:", {32, 8, 13, edit::upper_case | edit::slash}, call_,
                  [this] { return call().call.empty() ? "" : call().full(); });
        add_field("RST snd:", {21, 10, 3, edit::digits}, sent_,
                  [this] { return valid_rst(sent_, qso_mode_) ? sent_ : ""; });
        add_field("RST rec:", {40, 10, 7}, received_, [this] { return received_; });
        add_field("Locator:", {59, 10, 6, edit::upper_case}, locator_,
                  [this] { return core::valid_locator(locator_) ? locator_ : ""; });
        form_.add_ok_button({25, 12, "OK"});
        form_.add_abort_button({41, 12, "  Abort  "});
        return form_.run();
    }

    /// None if a field is empty, or was never visited and holds what a damaged record gave it.
    std::optional<core::qso> result() const
    {
        const auto time = parse_time(time_);
        // The sent report is compared with the mode only in the field's own check; here it must
        // merely not be empty.
        if (!time || call().call.empty() || sent_.empty() || received_.empty() ||
            !core::valid_locator(locator_))
            return std::nullopt;

        // Starting from the old record keeps what the dialog does not offer, such as the number
        // and the points.
        auto edited = contact_;
        edited.hour = static_cast<std::uint16_t>(time->hour);
        edited.min = static_cast<std::uint16_t>(time->min);
        edited.call = call_;
        // Must change together with the call, as dupes are looked up by the bare call.
        edited.barecall = call().call;
        // Restores the padding that the constructor trimmed: "59" is stored as " 59", and "599"
        // stays as it is.
        edited.rst_TX = core::format("%3s", sent_.c_str());
        edited.rst_RX = core::format("%7s", received_.c_str());
        edited.locator = locator_;
        return edited;
    }

private:
    // Only a changed callsign is split anew; an unchanged one takes its parts from the record.
    core::call_parts call() const
    {
        return contact_.call == call_ ? parts_of(contact_) : core::splitcall(call_);
    }

    /// When the field is left, its text becomes what `checked` returns.
    void add_field(std::string_view label, field place, std::string& text,
                   std::function<std::string()> checked)
    {
        // The label ends two columns before the field: "Time:" for a field at 18 fills 12 to 16.
        dprint(place.x - 1 - static_cast<int>(label.size()), place.y, menucol, label);
        dfill({place.x, place.y, place.x + place.maxlen, place.y}, ' ', menuinvcol);
        form_.add_field(place, text, [&text, check = std::move(checked)](edit_result) { text = check(); });
    }

    core::qso contact_;
    mode qso_mode_;
    std::string time_;
    std::string call_;
    std::string sent_;
    std::string received_;
    std::string locator_;
    // Declared after the strings that its checks refer to, so it is destroyed before them.
    form form_;
};

} // namespace

std::optional<core::qso> edit_qso(const core::qso& contact, mode qso_mode)
{
    qso_dialog dialog(contact, qso_mode);
    // Aborting returns before result(), so half-typed input brings up no error box.
    if (!dialog.run())
        return std::nullopt;
    const auto edited = dialog.result();
    if (!edited)
        ok_box("Error", "Invalid input");
    return edited;
}

} // namespace logger
