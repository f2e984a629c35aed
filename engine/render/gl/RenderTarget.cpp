/*
 * Makes a texture drawable by attaching it and a stencil buffer of its size to a framebuffer, made
 * on the first bind.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES2/gl2.h>

RenderTarget::RenderTarget(int pixelsWide, int pixelsHigh) : texture(Texture2D::createBlank(pixelsWide, pixelsHigh)) {}

void RenderTarget::bind() {
    // False again once the context has gone, so the next bind makes new objects.
    if (framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.getName());
        return;
    }
    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.getName());
    // Binding the texture gives the GL name to attach.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->bind(), 0);

    stencilBuffer = GlObject(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer.getName());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture->getPixelsWide(), texture->getPixelsHigh());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer.getName());
}

Image RenderTarget::read() {
    Image image(texture->getPixelsWide(), texture->getPixelsHigh());
    if (framebuffer) {
        bind();
        // Needs no flip, as the painter draws targets with their top row first.
        glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getRow(0));
    }
    return image;
}
