// A drawn figure on the offscreen surface: a sprite renderer with the sample's figure template and
// a sprite animation playing one clip, its feet 60 pixels below the surface's centre, drawn by the
// pixel camera; everything made is destroyed with the stage.
using System;
using System.Collections.Generic;
using SpriteAnim;
using Tarnu.Tests.Support;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SampleArtTests
{
    public sealed class ArtFigureStage : IDisposable
    {
        public const float FeetY = -60.0f;
        readonly List<Object> made = new List<Object>();
        readonly Camera camera;

        public ArtFigureStage()
        {
            var cameraObject = new GameObject("art camera");
            made.Add(cameraObject);
            camera = SurfacePixels.AddPixelCamera(cameraObject);
        }

        // Draws the clip at the time (seconds from its start).
        public void Draw(SpriteAnimationClip clip, float time)
        {
            var holder = new GameObject("art figure");
            made.Add(holder);
            holder.transform.PositionSetter(new Vector3(0, FeetY, 0));
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.template = (SpriteMaterialTemplate)Resources.LoadByPath("figure/template");
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            holder.AddComponentOfType<SpriteRendererMeshBuilder>();
            var animation = holder.AddComponentOfType<SpriteAnimation>();
            animation.playAutomatically = false;
            animation.AddClip(clip);
            animation.Play(clip.name);
            animation.Advance(time);
            animation.Apply();
            camera.Render();
            Object.DestroyImmediateDefault(holder);
            made.Remove(holder);
        }

        public void Dispose()
        {
            foreach (Object o in made)
                if (o != null)
                    Object.DestroyImmediateDefault(o);
        }
    }
}
