// The window's listener of the post-processing run: installed with the window, and a
// work buffer that cannot be allocated shows the critical message while the program
// and the previous picture stay.

#include "app/hdrmainwindow.h"
#include "app/postprocessinglistener.h"
#include "core/MP_calc.h"
#include "engine/postprocessing.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <memory>
#include <vector>

TEST(PostProcessingListener, OutOfMemoryShowsTheCriticalMessageAndKeepsThePicture)
{
    MP_UI_Init("", 4);
    struct SShown
    {
        QMessageBox::Icon icon;
        QString title, text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<SShown> shown;
    // Every box is recorded instead of shown and is answered with Ok.
    HDRMainWindow::SetMessageBoxRunner([&shown](QMessageBox& box) {
        shown.push_back({box.icon(), box.windowTitle(), box.text(), box.standardButtons()});
        return int(QMessageBox::Ok);
    });
    auto window = std::make_unique<HDRMainWindow>(QString());
    // Constructing the window installs the singleton listener into the post-processing chain.
    ASSERT_EQ(CPostProcessing::Listener(), CPostProcessingListener::Instance());

    CPostProcessing chain;
    std::vector<unsigned short> picture(size_t(32) * 24 * 3, 1234);
    // A buffer of 32 × 24 pixels with 3 channels, 2304 values, is prepared successfully first.
    ASSERT_TRUE(chain.InitBuffer(picture.data(), QSize(32, 24), QSize(32, 24), false));
    const unsigned short* kept = CPostProcessing::GetBuffer();
    void* (*allocate)(size_t) = CPostProcessing::s_pAllocate;
    // Every allocation now fails. The original allocator is restored right after the attempt, so
    // later allocations work again.
    CPostProcessing::s_pAllocate = [](size_t) -> void* { return nullptr; };
    std::vector<unsigned short> larger(size_t(64) * 48 * 3, 999);
    // The larger 64 × 48 input needs a new buffer, so it reaches the failing allocator.
    const bool prepared = chain.InitBuffer(larger.data(), QSize(64, 48), QSize(64, 48), false);
    CPostProcessing::s_pAllocate = allocate;

    EXPECT_FALSE(prepared);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].title, QString("Kritischer Fehler"));
    EXPECT_EQ(shown[0].text, QString("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    EXPECT_EQ(shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // After the failure, the previous buffer, its size and its values are all unchanged.
    EXPECT_EQ(CPostProcessing::GetBuffer(), kept);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(32, 24));
    EXPECT_EQ(std::vector<unsigned short>(kept, kept + picture.size()), picture);

    window.reset();
    // Destroying the window removes the listener again.
    EXPECT_EQ(CPostProcessing::Listener(), nullptr);
    CPostProcessing::DeleteBuffer();
    HDRMainWindow::SetMessageBoxRunner({});
}
