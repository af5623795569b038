#include "lesson/ui/ReadAloudPanel.h"

#include "catalogue/ProgramState.h"
#include "media/Recorder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSlider>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kRecordCaption = u"录音"_s;
const QString kStopCaption = u"停止"_s;
const QString kSaveDialogTitle = u"保存录音"_s;
const QString kSaveFilter = u"WAV files|*.wav|All files|*.*"_s;

QLabel *panelLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

ReadAloudPanel::ReadAloudPanel(ShellServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(u"pnlrec"_s);
    setFixedSize(kWidth, kHeight);
    createControls();
    PosTimer.setInterval(1000);
    connect(&PosTimer, &QTimer::timeout, this, &ReadAloudPanel::PosTimerTimer);
    setUpInputs();
}

ReadAloudPanel::~ReadAloudPanel()
{
    PosTimer.stop();
    if (m_recording)
        m_services.recorder.stop();
}

void ReadAloudPanel::createControls()
{
    setStyleSheet(u"QLabel { color: white; font-size: 15px; }"
                  "QPushButton { color: white; background: rgb(171, 73, 27); border: 1px solid rgb(120, 50, 20);"
                  " border-radius: 4px; font-size: 16px; }"
                  "QPushButton:disabled { color: rgb(200, 170, 150); background: rgb(140, 110, 95); }"_s);
    panelLabel(u"　录音设备："_s, this, QRect(0, 10, 100, 24));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setGeometry(100, 8, 152, 28);
    lblsoundinfo = panelLabel(QString(), this, QRect(100, 40, 152, 22));
    lblsoundinfo->setObjectName(u"lblsoundinfo"_s);
    panelLabel(u"　录音音量："_s, this, QRect(0, 70, 100, 24));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(u"TrackBar1"_s);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(50);
    TrackBar1->setGeometry(100, 70, 152, 24);
    lblsound = panelLabel(VolumeText(50), this, QRect(100, 96, 152, 22));
    lblsound->setObjectName(u"lblsound"_s);
    bRecord = new QPushButton(kRecordCaption, this);
    bRecord->setObjectName(u"bRecord"_s);
    bRecord->setGeometry(10, 130, 72, 34);
    bPlay = new QPushButton(u"播放"_s, this);
    bPlay->setObjectName(u"bPlay"_s);
    bPlay->setGeometry(88, 130, 72, 34);
    bSave = new QPushButton(u"保存录音"_s, this);
    bSave->setObjectName(u"bSave"_s);
    bSave->setGeometry(166, 130, 88, 34);
    lPos = panelLabel(kRecordingIdleText, this, QRect(10, 176, 244, 44));
    lPos->setObjectName(u"lPos"_s);
    lPos->setWordWrap(true);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(24, 232, 214, 24);
    lblprogro = new QLabel(Bevel1);
    lblprogro->setObjectName(u"lblprogro"_s);
    lblprogro->setStyleSheet(u"background: rgb(204, 0, 0);"_s);
    lblprogro->setGeometry(1, 2, 0, 20);

    connect(bRecord, &QPushButton::clicked, this, &ReadAloudPanel::bRecordClick);
    connect(bPlay, &QPushButton::clicked, this, &ReadAloudPanel::bPlayClick);
    connect(bSave, &QPushButton::clicked, this, &ReadAloudPanel::bSaveClick);
    connect(TrackBar1, &QSlider::valueChanged, this, &ReadAloudPanel::TrackBar1Change);
}

void ReadAloudPanel::setUpInputs()
{
    Recorder &recorder = m_services.recorder;
    if (!m_services.state.recordingAvailable || !recorder.available()) {
        hide();
        return;
    }
    const QStringList names = recorder.inputNames();
    int selected = -1;
    for (int i = 0; i < names.size(); ++i) {
        ComboBox1->addItem(names.at(i));
        if (recorder.isInputOn(i))
            selected = i;
    }
    ComboBox1->setCurrentIndex(selected);
    ComboBox1Change(selected);
    connect(ComboBox1, &QComboBox::activated, this, &ReadAloudPanel::ComboBox1Change);
    m_available = true;
    show();
}

bool ReadAloudPanel::offered() const
{
    return m_available && lblsoundinfo->text() != kUnknownInputText;
}

void ReadAloudPanel::ComboBox1Change(int index)
{
    Recorder &recorder = m_services.recorder;
    for (int i = 0; recorder.setInputOn(i, false); ++i) {
    }
    if (index >= 0)
        recorder.setInputOn(index, true);
    UpdateInputInfo();
}

void ReadAloudPanel::UpdateInputInfo()
{
    const Recorder &recorder = m_services.recorder;
    const int index = ComboBox1->currentIndex();
    const qreal volume = recorder.inputVolume(index);
    if (volume >= 0) {
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(int(std::lround(volume * 100)));
    }
    lblsound->setText(VolumeText(TrackBar1->value()));
    lblsoundinfo->setText(InputKindText(int(recorder.inputKind(index))));
}

void ReadAloudPanel::TrackBar1Change(int position)
{
    m_services.recorder.setInputVolume(ComboBox1->currentIndex(), position / 100.0);
    lblsound->setText(VolumeText(position));
}

void ReadAloudPanel::bRecordClick()
{
    if (m_recording) {
        PosTimer.stop();
        StopRecording();
        return;
    }
    lblprogro->resize(0, lblprogro->height());
    m_seconds = 0;
    PosTimer.start();
    StartRecording();
}

void ReadAloudPanel::StartRecording()
{
    Recorder &recorder = m_services.recorder;
    if (ComboBox1->currentIndex() < 0 || recorder.selectedInput() < 0)
        return;
    if (!WaveStream.isEmpty()) {
        // The playback reads the old recording: let go of it first.
        m_playback.free();
        WaveStream.clear();
    }
    WaveStream.begin();
    m_delivery = connect(&recorder, &Recorder::pcmReceived, this,
                         [this](const QByteArray &block) { WaveStream.append(block); });
    if (!recorder.start()) {
        disconnect(m_delivery);
        m_services.dialogs.error(window(), QString(), kCannotRecordText);
        WaveStream.clear();
        return;
    }
    m_recording = true;
    bRecord->setText(kStopCaption);
    bPlay->setEnabled(false);
    bSave->setEnabled(false);
}

void ReadAloudPanel::StopRecording()
{
    if (!m_recording)
        return;
    // Stopping delivers the blocks still on their way.
    m_services.recorder.stop();
    disconnect(m_delivery);
    m_recording = false;
    bRecord->setText(kRecordCaption);
    WaveStream.finish();
    if (m_playback.openData(WaveStream.bytes(), u"录音"_s)) {
        bPlay->setEnabled(true);
        bSave->setEnabled(true);
    } else {
        m_services.dialogs.error(window(), QString(), kCannotCreateRecordingText);
    }
}

void ReadAloudPanel::PosTimerTimer()
{
    if (WaveStream.isEmpty())
        return;
    if (bRecord->text() == kStopCaption) {
        const RecordingTick tick = RecordingTimerTick(lblprogro->width(), Bevel1->width(), m_seconds);
        if (!tick.stop) {
            m_seconds = tick.seconds;
            lPos->setText(tick.status);
            lblprogro->resize(tick.barWidth, lblprogro->height());
            return;
        }
        StopRecording();
        PosTimer.stop();
        m_seconds = 0;
        return;
    }
    const PlaybackTick tick = PlaybackTimerTick(PlaybackPositionBytes(m_playback.position()), WaveStream.size(),
                                                m_playback.isActive());
    lPos->setText(tick.status);
    if (tick.stop)
        PosTimer.stop();
}

void ReadAloudPanel::bPlayClick()
{
    if (lPos->text() == kRecordingIdleText) {
        m_services.dialogs.information(window(), kPlayCaption, kRecordFirstText);
        return;
    }
    PosTimer.start();
    m_playback.play(true);
}

void ReadAloudPanel::bSaveClick()
{
    if (lPos->text() == kRecordingIdleText) {
        m_services.dialogs.information(window(), kSaveCaption, kRecordFirstText);
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString path = m_services.dialogs.saveFileName(window(), kSaveDialogTitle, folder + u"/朗读录音.wav"_s,
                                                   kSaveFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u".wav"_s;
    if (QFileInfo::exists(path)) {
        const auto answer = m_services.dialogs.question(
            window(), kSaveDialogTitle,
            u"“%1”已经存在。\r\r要用这次的录音替换它吗？"_s.arg(QDir::toNativeSeparators(path)));
        if (answer != Dialogs::Answer::Ok && answer != Dialogs::Answer::Yes)
            return;
    }
    writeRecording(path);
}

bool ReadAloudPanel::writeRecording(const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(WaveStream.bytes()) == WaveStream.size() && file.commit())
        return true;
    m_services.dialogs.error(window(), kSaveDialogTitle,
                             u"录音没有保存到“%1”：\r\r%2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

void ReadAloudPanel::readerClosing()
{
    PosTimer.stop();
    m_seconds = 0;
    StopRecording();
    m_playback.free();
}
