#include "engine/render/TextureUploads.h"

#include "engine/render/GpuContext.h"

#include <QCoreApplication>
#include <QOpenGLFunctions>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

/// `image` (RGBA8888) and each half of the one before, down to a pixel: each pixel the mean of the
/// two by two it covers, as the driver's own filtering would give. The software driver makes
/// mipmaps by drawing, and its first drawing in a context compiles a program while it holds a lock
/// that every context of the share group waits for, the window's among them: the home screen's
/// frames stood still for as long, some tens of milliseconds a picture.
std::vector<QImage> mipmaps(QImage image)
{
    std::vector<QImage> levels{std::move(image)};
    while (levels.back().width() > 1 || levels.back().height() > 1) {
        const QImage& above = levels.back();
        const int width = std::max(1, above.width() / 2), height = std::max(1, above.height() / 2);
        QImage level(width, height, QImage::Format_RGBA8888);
        const int lastX = above.width() - 1, lastY = above.height() - 1;
        for (int y = 0; y < height; ++y) {
            const uchar* top = above.constScanLine(std::min(2 * y, lastY));
            const uchar* bottom = above.constScanLine(std::min(2 * y + 1, lastY));
            uchar* out = level.scanLine(y);
            for (int x = 0; x < width; ++x) {
                const int left = 4 * std::min(2 * x, lastX), right = 4 * std::min(2 * x + 1, lastX);
                for (int c = 0; c < 4; ++c)
                    out[4 * x + c] =
                        uchar((top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

/// A texture name of the context current where it is made and freed.
struct GlTexture {
    explicit GlTexture(QOpenGLFunctions& gl) : gl(gl) { gl.glGenTextures(1, &name); }
    ~GlTexture() { gl.glDeleteTextures(1, &name); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    QOpenGLFunctions& gl;
    GLuint name = 0;
};

std::shared_future<unsigned> noUpload()
{
    std::promise<unsigned> none;
    none.set_value(0);
    return none.get_future().share();
}

/// One picture on its way to the GPU or there. `texture` is made, used and freed on the
/// uploads' thread only; the others wait for `name`.
struct Upload {
    QImage image; ///< until sent
    std::unique_ptr<GlTexture> texture;
    std::promise<unsigned> sent;
    std::shared_future<unsigned> name = sent.get_future().share();
};

/// A picture is known by its key, which copies of a texture share: a model's copy made for its
/// own materials draws with the upload of the model's picture.
struct Entry {
    std::vector<std::weak_ptr<Texture>> owners;
    std::shared_ptr<Upload> upload; ///< also held by the textures that let go of their pixels
    bool drawnOnly = false;

    void own(const TexturePtr& t)
    {
        std::erase_if(owners, [](const auto& o) { return o.expired(); });
        if (std::none_of(owners.begin(), owners.end(), [&t](const auto& o) { return o.lock() == t; }))
            owners.push_back(t);
    }
    bool owned() const
    {
        return upload.use_count() > 1 ||
               std::any_of(owners.begin(), owners.end(), [](const auto& o) { return !o.expired(); });
    }
};

class Uploads {
public:
    Uploads() : m_surface(GpuContext::makeSurface()), m_thread([this] { run(); }) {}

    ~Uploads()
    {
        {
            const std::lock_guard guard(m_lock);
            for (auto& [texture, entry] : m_entries)
                m_freed.push_back(std::move(entry.upload));
            m_entries.clear();
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    std::shared_future<unsigned> send(const TexturePtr& t, bool drawnOnly)
    {
        std::unique_lock guard(m_lock);
        forgetUnowned();
        Entry& entry = m_entries[t->key()];
        entry.own(t);
        entry.drawnOnly = entry.drawnOnly || drawnOnly;
        if (entry.upload)
            return entry.upload->name;
        if (t->image().isNull()) {
            return noUpload(); // pixels let go of with no upload left to draw them
        }
        entry.upload = std::make_shared<Upload>();
        entry.upload->image = t->image();
        m_queued.push_back(entry.upload);
        const std::shared_future<unsigned> name = entry.upload->name;
        guard.unlock();
        m_wake.notify_one();
        return name;
    }

    /// The textures of a picture drawn only let go of their pixels once it is on the GPU.
    void letGoOfPixels(const TexturePtr& t)
    {
        if (t->image().isNull())
            return;
        const std::lock_guard guard(m_lock);
        const auto it = m_entries.find(t->key());
        if (it == m_entries.end() || !it->second.drawnOnly)
            return;
        for (const auto& owner : it->second.owners)
            if (const TexturePtr held = owner.lock())
                held->dropPixels(it->second.upload);
    }

private:
    /// Pictures that no texture holds any more go to be freed with the next upload.
    void forgetUnowned()
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (!it->second.owned()) {
                m_freed.push_back(std::move(it->second.upload));
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    void run()
    {
        std::unique_ptr<GpuContext> gpu;
        try {
            gpu = std::make_unique<GpuContext>(m_surface);
        } catch (const std::exception& e) {
            qWarning("pictures cannot go to the GPU: %s", e.what());
        }
        for (;;) {
            std::vector<std::shared_ptr<Upload>> queued, freed;
            bool stopping = false;
            {
                std::unique_lock guard(m_lock);
                m_wake.wait(guard, [this] { return m_stopping || !m_queued.empty() || !m_freed.empty(); });
                queued.swap(m_queued);
                freed.swap(m_freed);
                stopping = m_stopping;
            }
            // GL objects go while their context is current; the uploads of a stopping thread are
            // freed with it as well.
            for (auto& upload : freed)
                if (upload)
                    upload->texture.reset();
            for (auto& upload : queued)
                upload->sent.set_value(gpu && !stopping ? make(*upload, *gpu) : 0);
            if (stopping)
                return;
        }
    }

    static unsigned make(Upload& upload, GpuContext& gpu)
    {
        const std::vector<QImage> levels = mipmaps(upload.image.convertToFormat(QImage::Format_RGBA8888));
        upload.image = QImage();
        QOpenGLFunctions& gl = *gpu.context().functions();
        auto texture = std::make_unique<GlTexture>(gl);
        gl.glBindTexture(GL_TEXTURE_2D, texture->name);
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // a row of RGBA8888 is whole words
        for (int level = 0; level < int(levels.size()); ++level)
            gl.glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, levels[level].width(), levels[level].height(), 0, GL_RGBA,
                            GL_UNSIGNED_BYTE, levels[level].constBits());
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        gl.glBindTexture(GL_TEXTURE_2D, 0);
        // Another context binds it next: it sees the texture whole only once the driver is done.
        gl.glFinish();
        upload.texture = std::move(texture);
        return upload.texture->name;
    }

    std::shared_ptr<QOffscreenSurface> m_surface;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::unordered_map<qint64, Entry> m_entries;
    std::vector<std::shared_ptr<Upload>> m_queued, m_freed;
    bool m_stopping = false;
    std::thread m_thread;
};

std::unique_ptr<Uploads> g_uploads;

Uploads& uploads()
{
    if (!g_uploads) {
        g_uploads = std::make_unique<Uploads>();
        // Before the application lets go of its windowing system, which the context needs.
        qAddPostRoutine([] { g_uploads.reset(); });
    }
    return *g_uploads;
}

} // namespace

std::shared_future<unsigned> uploadAhead(const TexturePtr& texture)
{
    if (texture && !texture->image().isNull())
        return uploads().send(texture, true);
    return noUpload();
}

unsigned gpuTexture(const TexturePtr& texture)
{
    if (!texture || texture->key() == 0)
        return 0;
    const unsigned name = uploads().send(texture, false).get();
    uploads().letGoOfPixels(texture);
    return name;
}

} // namespace engine
