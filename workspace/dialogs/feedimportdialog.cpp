/*
 * Builds the feed import dialog and drives its load cycle. A typed or browsed source is either
 * read from disk at once or handed to the fetcher, whose Progress and Finished signals drive the
 * progress bar and OnFetched. Both paths end in Show, which maps each feed item to a headline,
 * fills the preview and the headline list together, and writes the summary message. UpdateState
 * runs after each change and sets the controls from the fetcher's running state, the loaded
 * headlines and the item limit. The choices group is read into FeedImportOptions only when Options
 * is called.
 */
#include "workspace/dialogs/feedimportdialog.h"

#include "core/platform.h"
#include "feedimport/feedmapping.h"
#include "feeds/feed.h"
#include "feeds/feedreader.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/feedimportdialogids.h"
#include "resources/ids/windowids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tickora {

namespace {

// Stores the numeric id as the object name, the same form DialogHelp reads back with toInt to find
// a control's help.
template<class W> W *Named(W *widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// Precision 0 rounds to whole units in the user's locale format.
QString Kilobytes(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 0);
}

} // namespace

// feedHeadlines is the number of headlines left by earlier imports; only CreateChoices uses it, to
// word and preset the replace box.
FeedImportDialog::FeedImportDialog(Platform &platform, int feedHeadlines, QWidget *parent)
    : QDialog(parent), platform(platform)
{
    setObjectName(QString::number(kFeedImportDialog));
    setWindowTitle(QStringLiteral("Import Headlines from Feed"));
    auto *layout = new QVBoxLayout(this);

    auto *sourceRow = new QHBoxLayout;
    auto *sourceLabel = new QLabel(QStringLiteral("&Feed:"), this);
    source = Named(new QLineEdit(this), kFeedSource);
    source->setPlaceholderText(QStringLiteral("A feed file, or its http or https address"));
    source->setMinimumWidth(360);
    sourceLabel->setBuddy(source);
    browse = Named(new QPushButton(QStringLiteral("&Browse..."), this), kFeedBrowse);
    load = Named(new QPushButton(QStringLiteral("&Load"), this), kFeedLoad);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(source, 1);
    sourceRow->addWidget(browse);
    sourceRow->addWidget(load);
    layout->addLayout(sourceRow);

    auto *progressRow = new QHBoxLayout;
    progress = Named(new QProgressBar(this), kFeedProgress);
    progress->setTextVisible(false);
    stop = Named(new QPushButton(QStringLiteral("&Stop"), this), kFeedStop);
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(stop);
    layout->addLayout(progressRow);
    message = Named(new QLabel(this), kFeedMessage);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);

    preview = Named(new QTreeWidget(this), kFeedPreview);
    preview->setHeaderLabels(
        {QStringLiteral("Headline"), QStringLiteral("Date"), QStringLiteral("Link")});
    preview->setRootIsDecorated(false);
    preview->setSelectionMode(QAbstractItemView::NoSelection);
    preview->setMinimumHeight(160);
    preview->header()->setStretchLastSection(true);
    layout->addWidget(preview, 1);

    // Must come before the connections below: CreateChoices creates maxItems, which the
    // valueChanged connection needs.
    layout->addWidget(CreateChoices(feedHeadlines));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that UpdateState can enable OK only once there is something to import.
    ok = Named(buttons->button(QDialogButtonBox::Ok), kButtonOk);
    Named(buttons->button(QDialogButtonBox::Cancel), kButtonCancel);
    layout->addWidget(buttons);
    // Enter in the feed's box loads the feed (see eventFilter); no button takes Enter there.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    source->installEventFilter(this);
    connect(browse, &QPushButton::clicked, this, &FeedImportDialog::Browse);
    connect(load, &QPushButton::clicked, this, &FeedImportDialog::Load);
    // Stop goes straight to the fetcher; the dialog learns the outcome through Finished like any
    // other end of a download.
    connect(stop, &QPushButton::clicked, &fetcher, &FeedFetcher::Cancel);
    connect(&fetcher, &FeedFetcher::Progress, this, [this](qint64 received, qint64 total) {
        // An unknown total (zero or less) gives a 0..0 range, which is the bar's busy indicator.
        // Otherwise the bar counts in thousandths, e.g. 300 of 1200 bytes gives 300*1000/1200 =
        // 250. The product is taken in qint64, so large downloads do not overflow before the
        // division.
        progress->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0) {
            progress->setValue(static_cast<int>(received * 1000 / total));
            message->setText(QStringLiteral("Downloading... %1 of %2")
                                 .arg(Kilobytes(received), Kilobytes(total)));
        } else {
            message->setText(QStringLiteral("Downloading... %1").arg(Kilobytes(received)));
        }
    });
    connect(&fetcher, &FeedFetcher::Finished, this, &FeedImportDialog::OnFetched);
    connect(maxItems, qOverload<int>(&QSpinBox::valueChanged), this,
            &FeedImportDialog::UpdateState);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FeedImportDialog::reject);
    // Runs once so that Stop and OK start disabled: nothing is downloading and nothing has been
    // loaded.
    UpdateState();
}

QGroupBox *FeedImportDialog::CreateChoices(int feedHeadlines)
{
    auto *choices = new QGroupBox(QStringLiteral("Import"), this);
    auto *form = new QFormLayout(choices);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    maxItems = Named(new QSpinBox(choices), kFeedMaxItems);
    // 0 is the lowest value and shows as All through the special value text; Options passes it on
    // unchanged as maxItems 0.
    maxItems->setRange(0, FeedLimits().maxItems);
    maxItems->setSpecialValueText(QStringLiteral("All"));
    maxItems->setValue(0);
    form->addRow(QStringLiteral("&Items at most:"), maxItems);
    replace = Named(new QCheckBox(choices), kFeedReplace);
    // With earlier imports present, replacing them is the preset choice and the label gives their
    // count.
    if (feedHeadlines > 0) {
        replace->setText(
            QStringLiteral("&Replace the %1 headline(s) of earlier imports").arg(feedHeadlines));
        replace->setChecked(true);
    } else {
        replace->setText(QStringLiteral("&Replace the headlines of earlier imports"));
    }
    form->addRow(replace);
    target = Named(new QComboBox(choices), kFeedTarget);
    // Editable, so any frame name can be typed besides the four listed.
    target->setEditable(true);
    target->addItems({QStringLiteral("_self"), QStringLiteral("_parent"), QStringLiteral("_top"),
                      QStringLiteral("_blank")});
    form->addRow(QStringLiteral("Links open in &target:"), target);
    status = Named(new QCheckBox(QStringLiteral("&Summary as the status text"), choices),
                   kFeedStatus);
    form->addRow(status);
    dates = Named(new QCheckBox(QStringLiteral("&Date as the commence date"), choices), kFeedDates);
    form->addRow(dates);
    return choices;
}

FeedImportDialog::~FeedImportDialog() = default;

FeedImportOptions FeedImportDialog::Options() const
{
    FeedImportOptions options;
    options.maxItems = maxItems->value();
    options.replace = replace->isChecked();
    // Taken from the edit text, not the list, so a typed target counts; surrounding blanks are
    // dropped.
    options.target = FromQString(target->currentText().trimmed());
    options.status = status->isChecked();
    options.dates = dates->isChecked();
    return options;
}

QString FeedImportDialog::Message() const
{
    return message->text();
}

void FeedImportDialog::Browse()
{
    std::string path = FromQString(source->text().trimmed());
    // An address is not a file path, so the file dialog then starts with no name.
    if (FeedFetcher::IsAddress(source->text().trimmed()))
        path.clear();
    FileDialogRequest request;
    request.title = "Open Feed";
    request.filter = "Feeds (*.xml, *.rss, *.atom, *.json)|*.xml;*.rss;*.atom;*.json|"
                     "All Files (*.*)|*.*||";
    // A cancelled file dialog leaves the source as it was; a chosen file is loaded at once.
    if (!platform.OpenFileDialog(path, request))
        return;
    source->setText(ToQString(path));
    Load();
}

void FeedImportDialog::Load()
{
    const QString named = source->text().trimmed();
    // An empty source only sets the message; the headlines already loaded stay.
    if (named.isEmpty()) {
        Show(nullptr, QStringLiteral("Name a feed file or address first."));
        return;
    }
    // Cleared before either path, so OK stays disabled while a download runs and after one that
    // fails.
    headlines.clear();
    preview->clear();
    if (FeedFetcher::IsAddress(named)) {
        message->setText(QStringLiteral("Downloading..."));
        // Busy indicator until the first Progress signal gives a total.
        progress->setRange(0, 0);
        // Applied at each start, so options set after construction still take effect.
        fetcher.SetOptions(fetchOptions);
        fetcher.Start(QUrl(named));
        UpdateState();
        return;
    }
    // A file is read synchronously; on failure Show gets no feed and only the reader's error text.
    const FeedReader::Result result = FeedReader().ReadFile(named);
    Show(result.Ok() ? &result.feed : nullptr, result.error);
}

void FeedImportDialog::OnFetched()
{
    const FeedFetcher::Result &fetched = fetcher.LastResult();
    if (!fetched.Ok()) {
        Show(nullptr, fetched.error);
        return;
    }
    // The downloaded body is parsed with the address it came from.
    const FeedReader::Result result = FeedReader().Read(fetched.body, fetched.address);
    Show(result.Ok() ? &result.feed : nullptr, result.error);
}

void FeedImportDialog::Show(const Feed *feed, const QString &error)
{
    headlines.clear();
    preview->clear();
    // A 0..1 range with value 0 ends any busy indicator and leaves an empty bar.
    progress->setRange(0, 1);
    progress->setValue(0);
    if (!feed) {
        message->setText(error);
        UpdateState();
        return;
    }
    const QLocale locale;
    for (const FeedItem &item : feed->items) {
        FeedHeadline headline;
        // Items that the mapping refuses are left out of both the preview and the headline list.
        // Row i of the preview is therefore always headlines[i], which UpdateState relies on when
        // it greys rows by index.
        if (!FeedMapping::Map(item, headline))
            continue;
        // The published date is preferred and the updated date is the fallback; with neither
        // valid, the Date cell stays empty.
        const QDateTime when = item.published.isValid() ? item.published : item.updated;
        auto *row = new QTreeWidgetItem(preview);
        row->setText(0, ToQString(headline.text));
        row->setText(1,
                     when.isValid()
                         ? locale.toString(when.toLocalTime().date(), QLocale::ShortFormat)
                         : QString());
        row->setText(2, ToQString(headline.url));
        row->setToolTip(0, ToQString(headline.status));
        headlines.push_back(std::move(headline));
    }
    preview->resizeColumnToContents(1);
    // The headline column takes half the visible width; the link column, set to stretch, takes the
    // rest.
    preview->setColumnWidth(0, preview->viewport()->width() / 2);
    const QString title = feed->title.isEmpty() ? QStringLiteral("The feed") : feed->title;
    if (headlines.empty())
        message->setText(
            QStringLiteral("%1 has no items with a title or summary to import.").arg(title));
    else
        message->setText(QStringLiteral("%1: %2 item(s).").arg(title).arg(headlines.size()));
    // Run last, so OK follows whether any headline was kept.
    UpdateState();
}

void FeedImportDialog::UpdateState()
{
    const bool running = fetcher.IsRunning();
    stop->setEnabled(running);
    load->setEnabled(!running);
    browse->setEnabled(!running);
    source->setReadOnly(running);
    // Items past the limit are shown greyed: they are what the import leaves out.
    const int limit = maxItems->value();
    for (int i = 0; i < preview->topLevelItemCount(); ++i)
        preview->topLevelItem(i)->setDisabled(limit > 0 && i >= limit);
    // OK needs a finished load with at least one headline; a load that fails or is still running
    // keeps it disabled.
    ok->setEnabled(!running && !headlines.empty());
}

bool FeedImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the feed's box loads it and goes no further: the dialog would otherwise take it
    // for its default button and import the feed just loaded at once.
    if (watched == source && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!fetcher.IsRunning())
                Load();
            // Enter is swallowed even while a download runs, so it can never reach the dialog's
            // OK.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FeedImportDialog::reject()
{
    // Closing ends a download; its result is not wanted any more.
    if (fetcher.IsRunning()) {
        // Disconnected first, so that a Finished signal from the cancelled download cannot call
        // Show on a dialog that is closing.
        disconnect(&fetcher, &FeedFetcher::Finished, this, &FeedImportDialog::OnFetched);
        fetcher.Cancel();
    }
    QDialog::reject();
}

} // namespace tickora
