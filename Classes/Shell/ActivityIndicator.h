#pragma once
// The loading indicator drawn over the launch image while the engine starts: twelve spokes in a
// ring centred in its parent (half the parent's width and height), 37 pixels across for style 0
// (large, white) and 20 for the others (1 white, 2 grey), times the screen's content scale; the
// spokes fade around the ring, the first frame of its turning. Drawn with scissored clears, so it
// needs no shader on either OpenGL ES API. It stands for the device's UIActivityIndicatorView (its
// layoutSubviews is LayoutSubviews).

class ActivityIndicator
{
public:
    ActivityIndicator(int style, float contentScale);
    ~ActivityIndicator();

    // The indicator or nil.
    static ActivityIndicator* Instance();

    void StartAnimating() { m_Animating = true; }
    void StopAnimating() { m_Animating = false; }
    bool IsAnimating() const { return m_Animating; }
    int Style() const { return m_Style; }
    // Centres itself in a parent of that size.
    void LayoutSubviews(int parentW, int parentH);
    // Into the bound framebuffer, while animating; needs the graphics device.
    void Draw() const;

private:
    int m_Style;
    float m_Scale;
    bool m_Animating = false;
    int m_CentreX = 0;
    int m_CentreY = 0;
};
