// Drawn figures overlapping in one depth-sorted layer batch, as the battle draws its actors: the
// warrior at its cleave's hit frame behind the wolf, a hit spark in front of both, compared with
// its reference picture; figures sorted the wrong way round change it.
using System;
using System.IO;
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using Tarnu.Tests.Support;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace SampleArtTests
{
    [TestFixture]
    public class LineUpPictureTests
    {
        const int Layer = 12;

        [DllImport("__Internal")] static extern int TarnuTestHost_ComparePicture(string reference, int tolerance, string actual);

        static Sprite SpriteOf(string clip, int key)
        {
            var loaded = (SpriteAnimationClip)Resources.LoadByPath(clip);
            Assert.IsNotNull(loaded, clip);
            return loaded.components[0].keyFrames[key].sprite;
        }

        // A larger depth order is drawn behind.
        static SpriteRenderer Place(GameObject holder, SpriteMaterialTemplate template, Sprite sprite, Vector3 at, int depthOrder)
        {
            holder.layer = Layer;
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.template = template;
            renderer.AddSprite(sprite);
            renderer.depthOrder = depthOrder;
            holder.transform.PositionSetter(at);
            renderer.Apply();
            return renderer;
        }

        [Test]
        public void TheOverlappingFiguresAndTheSparkKeepTheirDepthOrder()
        {
            var figure = (SpriteMaterialTemplate)Resources.LoadByPath("figure/template");
            var template = ScriptableObject.CreateInstanceOfType<SpriteMaterialTemplate>();
            template.mode = figure.mode;
            template.shader = figure.shader;
            template.depthSorted = true;
            SpriteMaterialCache.Register(template);
            var objects = new[] { new GameObject("camera"), new GameObject("batch"), new GameObject("warrior"), new GameObject("wolf"), new GameObject("spark") };
            try
            {
                Camera camera = SurfacePixels.AddPixelCamera(objects[0]);
                objects[1].AddComponent("MeshFilter");
                objects[1].AddComponent("MeshRenderer");
                var batch = objects[1].AddComponentOfType<SpriteLayerBatchRenderer>();
                batch.layerMask = 1 << Layer;
                Place(objects[2], template, SpriteOf("figure/warrior/cleave", 1), new Vector3(-25, -60, 0), 20);
                Place(objects[3], template, SpriteOf("figure/monster 13/idle", 0), new Vector3(5, -70, 0), 10);
                Place(objects[4], template, SpriteOf("effects/hit_spark", 1), new Vector3(0, -35, 0), 1);
                batch.Rebuild(false, new Vector3(0, 0, 0), 0);
                camera.Render();

                string reference = Path.Combine(Environment.GetEnvironmentVariable("TARNU_ART_PICTURES"), "line-up.png");
                string actual = Path.Combine(Environment.GetEnvironmentVariable("TARNU_ART_ACTUAL"), "line-up.png");
                Directory.CreateDirectory(Path.GetDirectoryName(actual));
                bool record = Environment.GetEnvironmentVariable("TARNU_RECORD_ART_PICTURES") == "1";
                int differing = TarnuTestHost_ComparePicture(reference, FigurePictureTests.Tolerance, record ? reference : actual);
                if (record)
                    return;
                Assert.That(differing, Is.InRange(0, FigurePictureTests.MostDiffering), "{0} pixels differ from {1}; the drawn picture is {2}",
                            differing, reference, actual);
                File.Delete(actual);
            }
            finally
            {
                foreach (GameObject made in objects)
                    Object.DestroyImmediateDefault(made);
                Object.DestroyImmediateDefault(template);
            }
        }
    }
}
